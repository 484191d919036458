#pragma once

#include "game/minigames/wisps/Wisp.h"

namespace Quorvel {

/// Can be hit for as long as it is out.
class LesserWisp : public Wisp {
public:
    void Activate() override;
    void Deactivate() override;
};

class SimpleWisp : public LesserWisp {
protected:
    void OnCreate() override;
    void OnEnable() override;
};

/// Gets its health back whenever it has hidden.
class HeavyWisp final : public SimpleWisp {
private:
    void OnCreate() override;
};

/// After `_spawnTreshold` appearances it is exhausted for one.
class NinjaWisp final : public LesserWisp {
public:
    static void Describe(Engine::Type<NinjaWisp>& type);

private:
    void OnCreate() override;
    void OnEnable() override;

    int _spawnTreshold = 0;
    int _successiveSpawn = 0;
};

} // namespace Quorvel
