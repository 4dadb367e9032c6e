#pragma once

#include <cstdint>

#include "engine/log/log.hpp"
#include "game/refdata/ref_base.hpp"
#include "game/refdata/ref_table.hpp"

namespace game::refdata {

// A row class with its own table: the rows by key in file order, filled once at start-up.
// Derived names itself with `kClassName` ("RefShop"), which the cell errors and lookups show.
template <typename Derived, typename Key = int32_t>
class RefKeyedRow : public RefBase {
public:
    using KeyType = Key;
    using TableType = RefTable<Key, Derived>;

    static TableType& Table() { return TableType::OfCurrentEngine(); }
    // The row, or nothing with an error line naming the class and the key.
    static const Derived* Get(const Key& key) {
        if (const Derived* row = Table().Find(key)) return row;
        engine::LogError("error {0} key:{1}", Derived::kClassName, key);
        return nullptr;
    }

protected:
    const char* ClassName() const override { return Derived::kClassName; }
};

}  // namespace game::refdata
