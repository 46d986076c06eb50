/*
 * Turns a log-in password into a self-describing string and checks a typed password against either
 * that string or an old clear-text value. hash draws a random salt and derives a fixed-length key
 * from the trimmed UTF-8 text. verify reads the iteration count and salt back out of the stored
 * string, so hashes made with an earlier count still verify. Both paths trim the password first,
 * so leading or trailing spaces never matter.
 */
#include "data/PasswordHash.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace PasswordHash {
namespace {

// Only new hashes use this count; verify always takes the count written in the stored text.
constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray pw = password.toUtf8();
    // The output is always 32 bytes, so a stored hash of another length fails verify's size check.
    QByteArray out(kHashBytes, '\0');
    PKCS5_PBKDF2_HMAC(pw.constData(), static_cast<int>(pw.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                      static_cast<int>(salt.size()), iterations, EVP_sha256(), kHashBytes,
                      reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

}  // namespace

bool isHash(const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    // A clear-text password is mistaken for a hash only if it has exactly three '$' and begins
    // with "pbkdf2".
    return parts.size() == 4 && parts.at(0) == QLatin1String("pbkdf2");
}

QString hash(const QString& password)
{
    QByteArray salt(kSaltBytes, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes);
    // The log-in compares passwords trimmed, so the hash is taken of the trimmed text.
    const QByteArray h = derive(password.trimmed(), salt, kIterations);
    // The 16 salt bytes become 32 hex characters and the 32 hash bytes become 64.
    return QStringLiteral("pbkdf2$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(h.toHex()));
}

bool verify(const QString& password, const QString& stored, bool* legacy)
{
    if (legacy)
        *legacy = false;
    if (!isHash(stored)) {
        if (legacy)
            *legacy = true;
        return password.trimmed() == stored.trimmed();
    }
    const QStringList parts = stored.split(QLatin1Char('$'));
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // A malformed count fails outright instead of falling back to the clear-text comparison.
    if (!ok || iterations <= 0)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts.at(2).toLatin1());
    const QByteArray want = QByteArray::fromHex(parts.at(3).toLatin1());
    const QByteArray got = derive(password.trimmed(), salt, iterations);
    // The sizes are compared first because CRYPTO_memcmp compares a given byte count; its time
    // does not depend on where the bytes differ.
    return got.size() == want.size() && CRYPTO_memcmp(got.constData(), want.constData(), static_cast<size_t>(got.size())) == 0;
}

}  // namespace PasswordHash
