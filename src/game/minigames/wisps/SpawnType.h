#pragma once

#include "engine/core/Random.h"
#include "game/minigames/wisps/Wisp.h"

namespace Quorvel {

/// How a phase chooses among its spawn points, which are pipes or hit zones.
class SpawnType : public Engine::Asset {
public:
    template <class T>
    void Spawn(const std::vector<Engine::Ref<T>>& spawners, Wisp& spawnable) const {
        if (!spawners.empty())
            SelectSpawner(spawners).Spawn(spawnable);
    }

    /// Both lists may shrink as wisps appear. It gives up at the first spawn point that takes none.
    template <class T>
    void Spawn(const std::vector<Engine::Ref<T>>& spawners, int spawnCount, const Wisps& population) const {
        while (spawnCount > 0 && !population.empty() && !spawners.empty()) {
            const int spawned = SelectSpawner(spawners).Spawn(population, spawnCount);
            if (spawned == 0)
                break;
            spawnCount -= spawned;
        }
    }

private:
    template <class T>
    T& SelectSpawner(const std::vector<Engine::Ref<T>>& spawners) const {
        return *spawners[SelectIndex(static_cast<int>(spawners.size()))];
    }

    /// Below `count`, which is at least 1.
    virtual int SelectIndex(int count) const = 0;
};

class RandomSpawnerSelector final : public SpawnType {
private:
    int SelectIndex(int count) const override { return Engine::Random::Range(0, count); }
};

} // namespace Quorvel
