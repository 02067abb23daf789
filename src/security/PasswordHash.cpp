/*
 * Hashes and verifies operator passwords in libsodium's crypto_pwhash string format, initialising
 * the library once on first use; both functions trim the password before use.
 */
#include "security/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace jinlv {

namespace {
void ensureSodium() {
    // The static is initialised once, on the first call; a failed init makes this and every later
    // call throw.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}
}  // namespace

QString HashPassword(const QString& password) {
    ensureSodium();
    const QByteArray plain = password.trimmed().toUtf8();
    // crypto_pwhash_str writes a NUL-terminated ASCII string into this buffer, which fromLatin1
    // then reads.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& typed, const QString& storedHash) {
    ensureSodium();
    const QString stored = storedHash.trimmed();
    const QByteArray plain = typed.trimmed().toUtf8();
    if (stored.isEmpty()) return plain.isEmpty();
    // A value without the "$argon2" prefix is refused without calling libsodium.
    if (!stored.startsWith(u"$argon2"_qs)) return false;
    const QByteArray hash = stored.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), plain.constData(),
                                    static_cast<unsigned long long>(plain.size())) == 0;
}

}  // namespace jinlv
