#pragma once

#include <QString>

namespace jinlv {

// Operators' passwords are kept only as Argon2id hashes of the trimmed password (an empty password is hashed
// too).
QString HashPassword(const QString& password);

// True when the trimmed typed text is the password of the stored hash. Comparison is case-sensitive.
// A stored value that is empty accepts only an empty password; a stored value that is not a hash accepts
// nothing.
bool VerifyPassword(const QString& typed, const QString& storedHash);

}  // namespace jinlv
