#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

namespace q40 {

// Keeps a second copy of the program from running against the same data folder. The lock is a
// file in the data folder that holds the owner's process id; a lock left behind by a process that
// no longer runs is taken over.
class InstanceLock {
public:
    // The lock file in the data folder (dataHome).
    InstanceLock();
    explicit InstanceLock(const QString& lockFilePath);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this instance holds the lock now; false while another live instance holds it.
    bool tryAcquire();
    bool isHeld() const;
    void release();

    static QString defaultPath();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace q40
