/*
 * Lets the operator pick a database, either a local file or a server, then accept or cancel; the
 * caller reads the result from url() and createNew(). The constructor builds the widgets and loads
 * the current address into them with fillFrom. Picking a recent entry fills the fields from its
 * stored address, and activating it connects at once. 测试连接 opens the address and reports in the
 * reason label. 连接, the file buttons and an activated recent entry accept the dialog. Except for
 * the file buttons, each accepting path runs fieldsComplete first; the file buttons accept only
 * after a non-empty path was chosen.
 */
#include "shell/ui/ConnectionDialog.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/DbError.h"
#include "store/PostgresAddress.h"
#include "store/ServerUrl.h"

namespace jinlv {

namespace {

// The default behind the chooseFile member: a save dialog when a new file is wanted, an open
// dialog otherwise, both starting at the path already typed.
QString askForFile(QWidget* parent, bool create, const QString& start) {
    const QString filter = ConnectionDialog::tr("数据库文件 (*.db);;所有文件 (*)");
    if (create)
        return QFileDialog::getSaveFileName(parent, ConnectionDialog::tr("新建数据库文件"), start, filter);
    return QFileDialog::getOpenFileName(parent, ConnectionDialog::tr("打开数据库文件"), start, filter);
}

// A recent address as the list shows it: the file, or user@host:port/database.
QString shownAddress(const QString& url) {
    // A file address shows as its path. Anything else is tried as a server address, and one that
    // fails to parse falls back to UrlWithoutPassword's form.
    if (const QString path = SqlitePathOf(url); !path.isEmpty()) return path;
    try {
        return PostgresAddress::parse(url).location();
    } catch (const DbError&) {
        return UrlWithoutPassword(url);
    }
}

}  // namespace

ConnectionDialog::ConnectionDialog(const QString& currentUrl, const QStringList& recent,
                                   const QString& reason, QWidget* parent)
    : QDialog(parent), chooseFile(askForFile) {
    setObjectName(u"ConnectionDialog"_qs);
    setWindowTitle(tr("连接数据库"));

    reason_ = new QLabel(this);
    reason_->setObjectName(u"Reason"_qs);
    reason_->setWordWrap(true);
    reason_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    recent_ = new QListWidget(this);
    recent_->setObjectName(u"RecentList"_qs);
    for (const QString& url : recent) {
        auto* item = new QListWidgetItem(shownAddress(url), recent_);
        // The list shows a readable address, but the full URL stays in UserRole; fillFrom and
        // connecting read only that.
        item->setData(Qt::UserRole, url);
    }
    auto* recentLabel = new QLabel(tr("最近使用的数据库(&R)："), this);
    recentLabel->setBuddy(recent_);

    fileChoice_ = new QRadioButton(tr("本机数据库文件(&F)"), this);
    fileChoice_->setObjectName(u"FileChoice"_qs);
    serverChoice_ = new QRadioButton(tr("数据库服务器(&S)"), this);
    serverChoice_->setObjectName(u"ServerChoice"_qs);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(fileChoice_);
    kinds->addButton(serverChoice_);

    filePath_ = new QLineEdit(this);
    filePath_->setObjectName(u"FilePath"_qs);
    auto* openFile = new QPushButton(tr("打开(&O)…"), this);
    openFile->setObjectName(u"OpenFileButton"_qs);
    auto* newFile = new QPushButton(tr("新建(&N)…"), this);
    newFile->setObjectName(u"NewFileButton"_qs);

    host_ = new QLineEdit(this);
    host_->setObjectName(u"Host"_qs);
    port_ = new QSpinBox(this);
    port_->setObjectName(u"Port"_qs);
    // The range covers every valid TCP port, and 5432 is the PostgreSQL default. fillFrom below
    // overrides it for a known server address.
    port_->setRange(1, 65535);
    port_->setValue(5432);
    database_ = new QLineEdit(this);
    database_->setObjectName(u"DatabaseName"_qs);
    user_ = new QLineEdit(this);
    user_->setObjectName(u"User"_qs);
    password_ = new QLineEdit(this);
    password_->setObjectName(u"Password"_qs);
    password_->setEchoMode(QLineEdit::Password);

    test_ = new QPushButton(tr("测试连接"), this);
    test_->setObjectName(u"TestButton"_qs);
    // Only 连接 stays a default button, so Enter in any field connects instead of pressing 测试连接 or
    // the file buttons.
    test_->setAutoDefault(false);
    connect_ = new QPushButton(tr("连接"), this);
    connect_->setObjectName(u"ConnectButton"_qs);
    connect_->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(u"CancelButton"_qs);
    cancel->setAutoDefault(false);
    openFile->setAutoDefault(false);
    newFile->setAutoDefault(false);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(filePath_, 1);
    fileRow->addWidget(openFile);
    fileRow->addWidget(newFile);
    auto* server = new QFormLayout;
    server->addRow(tr("服务器(&H)："), host_);
    server->addRow(tr("端口(&P)："), port_);
    server->addRow(tr("数据库(&D)："), database_);
    server->addRow(tr("用户名(&U)："), user_);
    server->addRow(tr("密码(&W)："), password_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(test_);
    buttons->addStretch();
    buttons->addWidget(connect_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reason_);
    layout->addWidget(recentLabel);
    layout->addWidget(recent_);
    layout->addWidget(fileChoice_);
    layout->addLayout(fileRow);
    layout->addWidget(serverChoice_);
    layout->addLayout(server);
    layout->addLayout(buttons);

    // The Tab order follows the layout: the list, the file, the server's fields, then the buttons.
    const QList<QWidget*> order = {recent_,       fileChoice_, filePath_, openFile,  newFile,
                                   serverChoice_, host_,       port_,     database_, user_,
                                   password_,     test_,       connect_,  cancel};
    // Chains neighbouring pairs: the 14 widgets take 13 setTabOrder calls.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    // Typing into a field chooses its kind.
    connect(filePath_, &QLineEdit::textEdited, fileChoice_, [this] { fileChoice_->setChecked(true); });
    for (QLineEdit* field : {host_, database_, user_, password_})
        connect(field, &QLineEdit::textEdited, serverChoice_, [this] { serverChoice_->setChecked(true); });
    // Unlike textEdited, valueChanged also fires on programmatic changes. The setValue(5432) above
    // runs before this connection, and fillFrom checks the server choice itself before it sets the
    // port.
    connect(port_, &QSpinBox::valueChanged, serverChoice_, [this] { serverChoice_->setChecked(true); });
    // currentItemChanged can pass null when the current item goes away, so only a real item fills
    // the fields.
    connect(recent_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) fillFrom(item->data(Qt::UserRole).toString());
    });
    // A double-click or Enter on an entry fills its fields and connects in one step. That still
    // goes through fieldsComplete, so an incomplete entry only shows a reason.
    connect(recent_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        fillFrom(item->data(Qt::UserRole).toString());
        connectChosen();
    });
    connect(openFile, &QPushButton::clicked, this, [this] { chooseFileAndConnect(false); });
    connect(newFile, &QPushButton::clicked, this, [this] { chooseFileAndConnect(true); });
    connect(test_, &QPushButton::clicked, this, &ConnectionDialog::tryConnection);
    connect(connect_, &QPushButton::clicked, this, &ConnectionDialog::connectChosen);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Fields are filled before the reason is shown, so a reason passed by the caller is what the
    // label holds at first.
    fillFrom(currentUrl);
    showReason(reason);
    // The field to fill first: the password of a known server user, else the user, else the file.
    QLineEdit* first = filePath_;
    // A server address with a user usually lacks only the password, so focus lands there; with no
    // user it lands on the user field.
    if (serverChoice_->isChecked()) first = user_->text().isEmpty() ? user_ : password_;
    first->setFocus();
    first->selectAll();
}

void ConnectionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog may be shown with no main window yet, so it claims activation and stacking order
    // itself.
    activateWindow();
    raise();
}

QString ConnectionDialog::url() const {
    // A file is turned into an absolute path, so "data/a.db" with current directory /home/x gives
    // "sqlite:/home/x/data/a.db". An empty path gives an empty QString.
    if (fileChoice_->isChecked()) {
        const QString path = filePath_->text().trimmed();
        return path.isEmpty() ? QString() : u"sqlite:"_qs + QFileInfo(path).absoluteFilePath();
    }
    // The server fields are trimmed but the password is taken as typed, so leading or trailing
    // spaces in it are kept.
    return PostgresUrlFrom({host_->text().trimmed(), port_->value(), database_->text().trimmed(),
                            user_->text().trimmed(), password_->text()});
}

QString ConnectionDialog::reasonText() const {
    return reason_->text();
}

// Only the fields of the address's kind are overwritten; the other kind's fields keep whatever
// they held.
void ConnectionDialog::fillFrom(const QString& url) {
    if (const QString path = SqlitePathOf(url); !path.isEmpty()) {
        fileChoice_->setChecked(true);
        filePath_->setText(path);
        return;
    }
    const ServerFields fields = ServerFieldsOf(url);
    // An address that is neither a file nor a server with a host, an empty one included, selects
    // the file kind and leaves the fields alone.
    if (fields.host.isEmpty()) {
        fileChoice_->setChecked(true);
        return;
    }
    serverChoice_->setChecked(true);
    host_->setText(fields.host);
    port_->setValue(fields.port);
    database_->setText(fields.database);
    user_->setText(fields.user);
    password_->setText(fields.password);
}

// An empty text hides the label, so no blank row is left above the list.
void ConnectionDialog::showReason(const QString& text) {
    reason_->setText(text);
    reason_->setVisible(!text.isEmpty());
}

// Port is never checked because the spin box keeps it in 1–65535, and the password may be empty.
bool ConnectionDialog::fieldsComplete() {
    if (fileChoice_->isChecked()) {
        if (!filePath_->text().trimmed().isEmpty()) return true;
        showReason(tr("请选择或填写数据库文件。"));
        filePath_->setFocus();
        return false;
    }
    // Checked in this order; focus goes to the first empty one, so an empty host is reported
    // before an empty database.
    for (QLineEdit* field : {host_, database_, user_}) {
        if (field->text().trimmed().isEmpty()) {
            showReason(tr("请填写服务器、数据库和用户名。"));
            field->setFocus();
            return false;
        }
    }
    return true;
}

// Accepts without fieldsComplete: the path set just below cannot be empty.
void ConnectionDialog::chooseFileAndConnect(bool create) {
    const QString start = filePath_->text().trimmed();
    const QString path = chooseFile(this, create, start);
    // A cancelled file dialog leaves the connection dialog open with a reason instead of closing
    // it.
    if (path.isEmpty()) {
        showReason(tr("没有选择数据库文件。"));
        return;
    }
    fileChoice_->setChecked(true);
    filePath_->setText(QFileInfo(path).absoluteFilePath());
    // Only this path can set createNew_ to true, and only for the 新建 button.
    createNew_ = create;
    accept();
}

// Opens the address and says one of three things: a database with the SYSFZXX table; an empty one,
// where connecting can set up a new account; or a database of some other kind. The dialog stays
// open either way.
void ConnectionDialog::tryConnection() {
    if (!fieldsComplete()) return;
    try {
        // OpenMode::Any is used because the test must reach the empty and foreign cases as well.
        const auto db = Database::open(url(), Database::OpenMode::Any);
        if (db->tableExists(u"SYSFZXX"_qs))
            showReason(tr("连接成功。"));
        else if (db->holdsNoTable())
            showReason(tr("连接成功。数据库是空的，连接时可以在其中建立新的帐套。"));
        else
            showReason(tr("连接成功，但这不是本系统的数据库。"));
    } catch (const DbError& e) {
        showReason(tr("连接失败：%1").arg(e.message()));
    }
}

// Resets createNew_, so a path the file dialog chose earlier and then typed over or reselected is
// not treated as a new file.
void ConnectionDialog::connectChosen() {
    if (!fieldsComplete()) return;
    createNew_ = false;
    accept();
}

}  // namespace jinlv
