// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <utility>
#include <vector>

// Ordered, owning list of objects. Items are released from the last to the first, so an item
// never outlives one that was appended after it.
template <typename T> class TObjectList
{
public:
    TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    ~TObjectList() { Clear(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    T* operator[](int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }

    int Add(std::unique_ptr<T> item)
    {
        FItems.push_back(std::move(item));
        return Count() - 1;
    }

    void Clear()
    {
        while (!FItems.empty())
            FItems.pop_back();
    }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};
