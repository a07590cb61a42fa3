#pragma once
#include <algorithm>
#include <vector>

// Calls `call` for each entry that was in `live` when the walk began and still is when its turn comes.
// An entry that removes itself, or one removed by an earlier entry, makes no other miss the call; one
// added meanwhile waits for the next walk. `call` returns false to end the walk, and so does this.
template <class T, class Call>
bool ForEachRegistered(const std::vector<T*>& live, Call call) {
    const std::vector<T*> atStart = live;
    for (T* entry : atStart) {
        if (entry == nullptr || std::find(live.begin(), live.end(), entry) == live.end()) {
            continue;
        }
        if (!call(entry)) {
            return false;
        }
    }
    return true;
}
