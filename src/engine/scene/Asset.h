#pragma once

#include "engine/core/Describe.h"

namespace Engine {

class Asset;

/// What content can make: a scene object, a component or an asset.
class Authored : public Object {
public:
    ~Authored() override;

    /// Where content put it, as "path#id"; empty when it has no id or was made at run time.
    const std::string& Address() const { return _address; }
    /// What saves know it by; 0 without an address.
    std::int64_t SaveId() const { return _saveId; }

    /// A record written in place inside this one lives as long as it does.
    Asset& Adopt(std::unique_ptr<Asset> asset);
    const std::vector<std::unique_ptr<Asset>>& OwnedAssets() const { return _owned; }

    void Expire() override;

protected:
    /// Clamps, and fill-ins for what content left out. Throwing from it is a mistake in the content.
    virtual void OnValidate() {}

private:
    friend class Content;
    friend class Lifecycle;

    std::string _address;
    std::int64_t _saveId = 0;
    std::vector<std::unique_ptr<Asset>> _owned;
};

/// Data that is not on a scene object: a file of its own, or a record written in place.
class Asset : public Authored {
public:
    static void Describe(Type<Asset>&) {}

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    /// After `OnValidate`, and after the records inside it have had theirs.
    virtual void OnLoad() {}
    virtual void OnUnload() {}

private:
    friend class Lifecycle;

    std::string _name;
    bool _loaded = false;
};

} // namespace Engine
