#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace jinlv {

// Chooses the database at start: a database file on this PC (an existing one, or a new one), or a database on
// a server (host, port, database, user and the password, which is asked here and never kept), or one of the
// databases used last. Shows why the last try failed. 连接 (Enter) accepts, 取消 (Esc) cancels; 测试连接
// tries the server or file and says the result in the window.
class ConnectionDialog : public QDialog {
    Q_OBJECT
public:
    ConnectionDialog(const QString& currentUrl, const QStringList& recent, const QString& reason,
                     QWidget* parent = nullptr);

    // The chosen address, with the password typed (kept in memory only).
    QString url() const;
    // The operator asked for a new database file.
    bool createNew() const { return createNew_; }
    QString reasonText() const;

    // Asks for a database file to open (create false) or to create; empty when cancelled. Replaceable by
    // tests.
    std::function<QString(QWidget* parent, bool create, const QString& start)> chooseFile;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillFrom(const QString& url);
    void showReason(const QString& text);
    bool fieldsComplete();
    void chooseFileAndConnect(bool create);
    void tryConnection();
    void connectChosen();

    QLabel* reason_;
    QListWidget* recent_;
    QRadioButton* fileChoice_;
    QRadioButton* serverChoice_;
    QLineEdit* filePath_;
    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* database_;
    QLineEdit* user_;
    QLineEdit* password_;
    QPushButton* test_;
    QPushButton* connect_;
    bool createNew_ = false;
};

}  // namespace jinlv
