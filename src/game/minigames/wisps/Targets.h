#pragma once

namespace Quorvel {

class IDamageable {
public:
    virtual float Health() const = 0;
    virtual void Damage(float damage) = 0;

protected:
    ~IDamageable() = default;
};

/// Told when the hammer goes up over it.
class IFreezable {
public:
    virtual void Freeze() = 0;

protected:
    ~IFreezable() = default;
};

/// What the hammer can come down on.
class IBonkable {
public:
    virtual void Bonk() = 0;

protected:
    ~IBonkable() = default;
};

} // namespace Quorvel
