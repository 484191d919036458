#pragma once

#include "engine/scene/Asset.h"

namespace Engine {

/// Which described members of a component or asset go into a save. Without one, all of its fields do.
/// A type's adapter derives from this, and its folder hands it to `SaveStore::AddAdapter`.
class SaveAdapter {
public:
    SaveAdapter(const TypeInfo& type, std::initializer_list<std::string_view> members);
    /// Every field.
    explicit SaveAdapter(const TypeInfo& type);

    bool Adapts(const Object& object) const { return _type->wanted.accepts(object); }

    Value WriteComponent(const Object& object) const;
    /// In the stored order. Unknown members are skipped, and missing ones keep their values.
    void ReadComponent(const Value& stored, Object& object) const;
    /// The same, except that a member that does not read keeps its value and is handed to `damaged`.
    void ReadComponent(const Value& stored, Object& object,
                       const std::function<void(std::string_view member, const Error& failure)>& damaged) const;

private:
    const TypeInfo* _type;
    std::vector<const Member*> _members;
};

/// In a save, a reference is `{"ref": SAVE_ID}`. One whose object is gone reads as absent.
class SaveReader final : public Reader {
public:
    Handle Reference(const Value& value, const Wanted& wanted) override;
    bool SkipsUnknownKeys() const override { return true; }
};

/// Puts every reference in its saved form. False when one had no save id, and became null.
bool MakeStorable(Value& value);

} // namespace Engine
