#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "game/core/engine_slot.hpp"

namespace game::refdata {

// A design table: row objects by key, iterated in the order the table file lists them. A row that
// replaces another with the same key takes its place in that order. Row objects keep their address
// for the whole run, so other objects may keep references to them.
template <typename K, typename Row>
class RefTable {
public:
    struct Entry {
        K key;
        std::unique_ptr<Row> row;
    };

    const Row* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].row.get();
    }
    bool Contains(const K& key) const { return index_.count(key) > 0; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void Put(K key, std::unique_ptr<Row> row) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].row = std::move(row);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.push_back(Entry{std::move(key), std::move(row)});
    }

    // The table of the running engine, created empty on first use, so that every engine (and
    // every test) reads its own tables.
    static RefTable& OfCurrentEngine() { return core::EngineState<RefTable>(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace game::refdata
