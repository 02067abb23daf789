#pragma once

#include <QDialog>
#include <QUrl>

namespace jinlv {

// The notice shown before anything else: where the user guide and help are, and how a new installation logs
// in the first time. Clicking any of its text lines opens the guide's address in the default browser.
class ReadmeDialog : public QDialog {
    Q_OBJECT
public:
    ReadmeDialog(const QUrl& guideAddress, QWidget* parent = nullptr);
    const QUrl& address() const { return address_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QUrl address_;
};

}  // namespace jinlv
