#pragma once
// Log-in passwords are stored as salted hashes (PBKDF2-HMAC-SHA256):
// "pbkdf2$<iterations>$<salt hex>$<hash hex>".
#include <QString>

namespace PasswordHash {

QString hash(const QString& password);

// True when the password matches. A stored value that is not a hash is an old clear-text
// password: it matches when both texts, trimmed, are equal; *legacy is then set so the caller
// can replace it with its hash.
bool verify(const QString& password, const QString& stored, bool* legacy = nullptr);

bool isHash(const QString& stored);

}  // namespace PasswordHash
