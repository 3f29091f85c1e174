#include "platform/instance_lock.h"

#include "platform/paths.h"

namespace q40 {

InstanceLock::InstanceLock() : InstanceLock(defaultPath()) {}

InstanceLock::InstanceLock(const QString& lockFilePath) : m_lock(std::make_unique<QLockFile>(lockFilePath))
{
    // Only a dead owner makes a lock stale: a program left running for days still holds it.
    m_lock->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::tryAcquire() { return m_lock->isLocked() || m_lock->tryLock(0); }

bool InstanceLock::isHeld() const { return m_lock->isLocked(); }

void InstanceLock::release() { m_lock->unlock(); }

QString InstanceLock::defaultPath() { return paths::dataHome() + QStringLiteral("/q40admin.lock"); }

} // namespace q40
