#pragma once

#include <QDialog>
#include <QVariantMap>
#include <memory>

#include "security/Rights.h"
#include "shell/ui/ScreenRegistry.h"
#include "store/Session.h"
#include "ui/ScreenFixture.h"

namespace jinlv::test {

// What a stand-in screen saw when the dispatcher loaded it.
struct OpenRecord {
    QString formName;
    QVariantMap properties;  // every property the dispatcher set
    bool modal = false;
};

struct ScreenLog {
    QList<OpenRecord> opened;
    // Selection dialogs confirm (BO_CX / Bo_RS True) unless told otherwise.
    bool confirmSelections = true;
    QStringList formNames() const {
        QStringList out;
        for (const auto& r : opened) out << r.formName;
        return out;
    }
};

// A child screen: reads the operator's rights on "销货单" when it is created, as a guarded screen does.
class FakeScreen : public QWidget {
    Q_OBJECT
public:
    FakeScreen(const QString& formName, Session& session, ScreenLog& log, QWidget* parent);
    Q_INVOKABLE void loadScreen();
    Rights rights;

private:
    ScreenLog& log_;
};

// A modal screen: records that it was shown modally and closes itself. Selection dialogs of the report
// families also answer with their confirmation flag and the values they hand to the report window.
class FakeDialog : public QDialog {
    Q_OBJECT
public:
    FakeDialog(const QString& formName, Session& session, ScreenLog& log, QWidget* parent);
    Q_INVOKABLE void loadScreen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ScreenLog& log_;
};

// Registers a stand-in for every screen the dispatcher and the menus ask for.
void RegisterFakeScreens(ScreenRegistry& registry, ScreenLog& log);

// The screen fixture with a stand-in registered for every screen the dispatcher asks for.
class SessionTest : public ScreenTest {
protected:
    void SetUp() override;
    // Adds the group "店员" (no right to add sales documents) with the operator "小王", password "1".
    void addClerk();

    ScreenLog log;
};

}  // namespace jinlv::test
