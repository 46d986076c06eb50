#pragma once
// One running Halvane per user: the first start holds a lock file in the
// user's runtime (else temporary) folder for its whole run; a later start finds
// it held and ends. A lock left by a program that no longer runs is taken over.
#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
public:
    explicit SingleInstance(const QString& lockFile = defaultLockFile());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this is the only instance (the lock is now held until destruction).
    bool acquire();

    static QString defaultLockFile();

private:
    std::unique_ptr<QLockFile> lock_;
};
