#pragma once
#include <memory>
#include <vector>

#include "frame/owned_thread.h"

// Workers whose bounded wait ran out, or that run to their own end: they stay owned here and are
// joined, without a limit, before the owner goes. UI thread only.
class COwnedWorkers {
  public:
    COwnedWorkers() = default;
    COwnedWorkers(const COwnedWorkers&) = delete;
    COwnedWorkers& operator=(const COwnedWorkers&) = delete;
    ~COwnedWorkers() { JoinAll(); }

    // Keeps the worker and forgets those that have ended meanwhile. A null worker is ignored.
    void Keep(std::unique_ptr<COwnedThread> worker);
    void JoinAll();
    int GetCount() const { return static_cast<int>(m_workers.size()); }

  private:
    std::vector<std::unique_ptr<COwnedThread>> m_workers;
};
