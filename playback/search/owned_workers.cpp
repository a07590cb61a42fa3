#include "playback/search/owned_workers.h"

#include <algorithm>

void COwnedWorkers::Keep(std::unique_ptr<COwnedThread> worker) {
    std::erase_if(m_workers, [](const std::unique_ptr<COwnedThread>& kept) { return kept->WaitForEnd(0); });
    if (worker != nullptr) {
        m_workers.push_back(std::move(worker));
    }
}

void COwnedWorkers::JoinAll() {
    for (const std::unique_ptr<COwnedThread>& worker : m_workers) {
        worker->WaitForEnd(INFINITE);
    }
    m_workers.clear();
}
