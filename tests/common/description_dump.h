/*
 * Flattens a description depth first into one string: components, their features, then each
 * feature's attributes, groups, related ids and paths. dumpDescription walks the tree and leaves
 * texts to dumpText and values to dumpAttributes, which append to its string. Lists are written in
 * the order they are stored, so a mere change of order makes two dumps differ.
 */
#pragma once

// A model description written out field by field, so that two reads of one text can be
// compared whole (reals by their bits' text: NaN equals NaN, -0 differs from 0).

#include <cstdio>
#include <string>
#include <variant>

#include "model_description.h"

namespace testfiles {

// Writes the characters as decimal numbers, so a quote or line break inside a name can't be taken
// for the dump's own: the text A followed by a quote becomes 65 34 between the outer quotes.
inline void dumpText(std::string& out, std::wstring const& text) {
    out += '"';
    for (wchar_t c : text)
        out += std::to_string(static_cast<unsigned long>(c)) + ' ';
    out += '"';
}

inline void dumpAttributes(std::string& out, qrxsg::FeatureAttributes const& attributes) {
    out += '[';
    for (qrxsg::FeatureAttribute const& a : attributes) {
        dumpText(out, a.name);
        for (qrxsg::FeatureValue const& v : a.values) {
            // The variant's index goes in first, so that the same number held as another type
            // gives another text.
            out += " v" + std::to_string(v.index()) + ':';
            std::visit(
                [&out](auto const& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::wstring>) {
                        dumpText(out, value);
                    } else {
                        // The stored count is written beside the elements, so a count that
                        // disagrees with its list shows up too. A single real 5 with count 1 gives
                        // 1(0x1.4p+2 ).
                        out += std::to_string(value.count) + '(';
                        for (auto const& e : value.elements) {
                            using E = std::decay_t<decltype(e)>;
                            if constexpr (std::is_same_v<E, std::wstring>) {
                                dumpText(out, e);
                            } else if constexpr (std::is_same_v<E, double>) {
                                // The longest finite double in this form, such as
                                // -0x1.fffffffffffffp+1023, takes 24 characters and a terminator,
                                // so 40 is enough.
                                char buffer[40];
                                std::snprintf(buffer, sizeof buffer, "%a", e);
                                out += buffer;
                            } else {
                                out += std::to_string(e);
                            }
                            out += ' ';
                        }
                        out += ')';
                    }
                },
                v);
        }
        out += ';';
    }
    out += ']';
}

inline std::string dumpDescription(qrxplat::ModelDescription const& d) {
    std::string out = "format " + std::to_string(d.format) + " info " + std::to_string(d.infoCode);
    for (qrxplat::DescribedComponent const& c : d.components) {
        out += "\ncomponent ";
        dumpText(out, c.name);
        for (qrxplat::DescribedFeature const& f : c.features) {
            qrxsg::FeatureRecord const& r = f.record;
            out += "\n  feature ";
            dumpText(out, f.key);
            out += " id " + std::to_string(r.id) + " kind " + std::to_string(r.kind) + " count " +
                   std::to_string(r.instanceCount) + " listed " + std::to_string(r.listed) + " ";
            dumpText(out, r.name);
            dumpText(out, r.componentName);
            dumpText(out, r.unit);
            dumpAttributes(out, r.attributes);
            for (qrxsg::FeatureAttributes const& group : r.attributeGroups)
                dumpAttributes(out, group);
            out += " related";
            for (int id : r.relatedIds)
                out += ' ' + std::to_string(id);
            // The record's own paths enter by their number alone; the nodes written below come
            // from the feature's paths.
            out += " paths" + std::to_string(r.paths.size());
            for (auto const& path : f.paths) {
                out += " <";
                for (qrxplat::PathNode const& node : path) {
                    dumpText(out, node.name);
                    out += std::to_string(node.type) + ' ';
                }
                out += '>';
            }
        }
    }
    return out;
}

}  // namespace testfiles
