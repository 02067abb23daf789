/*
 * Turns a failed PostgreSQL connection into a DbError by asking the server again through libpq.
 * The address's given keywords become null-terminated C arrays. A ping tells whether the server
 * answered, and only then is a second, non-blocking login made with error verbosity cut to the
 * SQLSTATE, whose code is read from the end of the report. The reply, the code, the location and
 * the driver's text then go to ConnectionFailure.
 */
#include "store/ServerConnectionFailure.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QByteArrayList>
#include <QRegularExpression>
#include <memory>
#include <vector>

#include "store/EngineError.h"
#include "store/PostgresAddress.h"

namespace jinlv {

namespace {

// The address as libpq's keyword and value arrays (null-terminated), owning their bytes.
class LibpqParameters {
public:
    explicit LibpqParameters(const PostgresAddress& address) {
        for (const auto& [name, value] : address.given) {
            names_ << name.toUtf8();
            values_ << value.toUtf8();
        }
        // Pointers are taken only after both byte-array lists are complete, and the object keeps
        // those arrays alive for as long as libpq reads through them.
        for (qsizetype i = 0; i < names_.size(); ++i) {
            keywords_.push_back(names_[i].constData());
            valuePointers_.push_back(values_[i].constData());
        }
        keywords_.push_back(nullptr);
        valuePointers_.push_back(nullptr);
    }
    const char* const* keywords() const { return keywords_.data(); }
    const char* const* values() const { return valuePointers_.data(); }

private:
    QByteArrayList names_;
    QByteArrayList values_;
    std::vector<const char*> keywords_;
    std::vector<const char*> valuePointers_;
};

// PQPING_OK and any value not listed map to Answered.
ServerReply replyOf(PGPing ping) {
    switch (ping) {
        case PQPING_NO_RESPONSE:
            return ServerReply::NoResponse;
        case PQPING_REJECT:
            return ServerReply::Rejected;
        case PQPING_NO_ATTEMPT:
            return ServerReply::NoAttempt;
        case PQPING_OK:
            break;
    }
    return ServerReply::Answered;
}

// Logs in once more, asking libpq to report the server's refusal by its SQLSTATE alone.
QString refusalCode(const LibpqParameters& parameters, int timeoutSeconds) {
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(
        PQconnectStartParams(parameters.keywords(), parameters.values(), 0), PQfinish);
    // A null connection, or one already bad at start, yields no code.
    if (!conn || PQstatus(conn.get()) == CONNECTION_BAD) return {};
    PQsetErrorVerbosity(conn.get(), PQERRORS_SQLSTATE);
    // libpq's non-blocking login starts by waiting for the socket to be writable, then follows
    // whichever direction PQconnectPoll asks for.
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
        pollfd fd{PQsocket(conn.get()), static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT),
                  0};
        // Each wait uses the address's connect_timeout in seconds, or waits without limit when
        // that is 0 or absent. A timeout, a poll error or a missing socket gives up with no code.
        if (fd.fd < 0 || poll(&fd, 1, timeoutSeconds > 0 ? timeoutSeconds * 1000 : -1) <= 0) return {};
        state = PQconnectPoll(conn.get());
    }
    // A login that succeeds this time has no refusal to report.
    if (state == PGRES_POLLING_OK) return {};
    return SqlStateOfLoginReport(QString::fromUtf8(PQerrorMessage(conn.get())));
}

}  // namespace

QString SqlStateOfLoginReport(const QString& report) {
    // The code is five digits or capital letters after an ASCII or full-width colon and whitespace
    // at a line's end. The loop keeps the last match, so a report whose last line ends in ":
    // 12ABC" yields 12ABC, and a report with no such line yields empty text.
    static const QRegularExpression code(u"[:：]\\s+([0-9A-Z]{5})\\s*$"_qs,
                                         QRegularExpression::MultilineOption);
    QString found;
    for (auto it = code.globalMatch(report); it.hasNext();) found = it.next().captured(1);
    return found;
}

DbError ServerConnectionFailure(const PostgresAddress& address, const QString& driverText) {
    const LibpqParameters parameters(address);
    const ServerReply reply = replyOf(PQpingParams(parameters.keywords(), parameters.values(), 0));
    QString sqlstate;
    // The second login is attempted only when the server answered the ping, since only a server
    // that answered can report a refusal code.
    if (reply == ServerReply::Answered)
        sqlstate = refusalCode(parameters, address.value(u"connect_timeout"_qs).toInt());
    return ConnectionFailure(sqlstate, reply, address.location(), driverText);
}

}  // namespace jinlv
