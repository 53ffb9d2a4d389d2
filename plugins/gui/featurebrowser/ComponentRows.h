#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <qrxsg/SCFeatures.h>

#include "FeatureRow.h"
#include "Utf16Order.h"

// The rows of one component, in ascending order of their definition texts as UTF-16 code
// units. A row is identified by its definition text and its type text; rows that share a
// definition text follow the order of their type texts.
class ComponentRows {
  public:
    // Makes the row of a listed feature, or merges the feature into the row of the same
    // definition and type: its count added, its positions, id and name appended.
    void add(qrxsg::FeatureRecord const& record, std::wstring const& typeText,
             std::wstring definition, std::wstring const& positions);

    // Appends copies of the rows, in order.
    void appendTo(std::vector<FeatureRow>& rows) const;

    size_t size() const { return rows_.size(); }

  private:
    struct Key {
        std::wstring definition;
        std::wstring type;
    };
    struct KeyView {
        std::wstring const& definition;
        std::wstring const& type;
    };
    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(A const& a, B const& b) const {
            int const byDefinition = utf16Compare(a.definition, b.definition);
            return byDefinition != 0 ? byDefinition < 0 : utf16Compare(a.type, b.type) < 0;
        }
    };

    // The row's other texts. A row is kept as its texts, not as a FeatureRow: eight keys and
    // map nodes per row would make a model of many rows leave the allocator with millions of
    // small blocks when it is released, and the next model built would pay for them.
    struct Texts {
        std::wstring componentName;
        std::wstring name;
        std::wstring count;
        std::wstring unit;
        std::wstring positions;
        std::wstring ids;
    };

    std::map<Key, Texts, KeyLess> rows_;
};
