#include "model_description.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "utf.h"

namespace qrxplat {

namespace {

using nlohmann::json;

// Where in the description a value stands, for messages ("components[0].features[2].id").
class Place {
  public:
    explicit Place(std::string text) : text_(std::move(text)) {}
    Place field(const char* name) const { return Place(text_.empty() ? name : text_ + "." + name); }
    Place item(size_t index) const { return Place(text_ + "[" + std::to_string(index) + "]"); }
    std::string const& text() const { return text_; }

  private:
    std::string text_;
};

class Reader {
  public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    [[noreturn]] void fail(Place const& place, std::string const& what) const {
        std::string at = place.text().empty() ? std::string() : place.text() + ": ";
        throw DescriptionError(DescriptionError::kInvalid,
                               source_ + ": not a readable model description: " + at + what);
    }

    json parse(std::string const& text) const {
        try {
            return json::parse(text);
        } catch (json::parse_error const& e) {
            fail(Place(""), std::string("not JSON (") + e.what() + ")");
        } catch (json::exception const& e) {
            // Well-formed but not representable, such as a number beyond the reals.
            fail(Place(""), std::string("unreadable JSON (") + e.what() + ")");
        }
    }

    void object(json const& value, Place const& place,
                std::initializer_list<const char*> fields) const {
        if (!value.is_object())
            fail(place, "must be an object");
        for (auto const& [name, v] : value.items()) {
            if (name == "comment") {
                comment(v, place);
                continue;
            }
            bool known = false;
            for (const char* f : fields)
                known = known || name == f;
            if (!known)
                fail(place, "unknown field \"" + name + "\"");
        }
    }

    // Free text, allowed in every object.
    void comment(json const& value, Place const& place) const {
        text(value, place.field("comment"));
    }

    // The field's value, or null when it is absent and not required.
    json const* find(json const& object, Place const& place, const char* name,
                     bool required) const {
        auto it = object.find(name);
        if (it == object.end()) {
            if (required)
                fail(place, std::string("missing field \"") + name + "\"");
            return nullptr;
        }
        return &*it;
    }

    int integer(json const& value, Place const& place) const {
        if (!value.is_number_integer())
            fail(place, "must be an integer");
        if (value.is_number_unsigned()) {
            if (value.get<json::number_unsigned_t>() >
                static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max()))
                fail(place, "does not fit a 32-bit integer");
        } else {
            json::number_integer_t n = value.get<json::number_integer_t>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                fail(place, "does not fit a 32-bit integer");
        }
        return static_cast<int>(value.get<json::number_integer_t>());
    }

    // A number, or one of the texts "inf", "-inf", "nan" for what JSON cannot write.
    double real(json const& value, Place const& place) const {
        if (value.is_number())
            return value.get<double>();
        if (value.is_string()) {
            std::string const& s = value.get_ref<std::string const&>();
            if (s == "inf")
                return std::numeric_limits<double>::infinity();
            if (s == "-inf")
                return -std::numeric_limits<double>::infinity();
            if (s == "nan")
                return std::numeric_limits<double>::quiet_NaN();
        }
        fail(place, "must be a number (or \"inf\", \"-inf\", \"nan\")");
    }

    std::wstring text(json const& value, Place const& place) const {
        if (!value.is_string())
            fail(place, "must be a text");
        return fromUtf8(value.get_ref<std::string const&>());
    }

    bool boolean(json const& value, Place const& place) const {
        if (!value.is_boolean())
            fail(place, "must be true or false");
        return value.get<bool>();
    }

    json const& array(json const& value, Place const& place) const {
        if (!value.is_array())
            fail(place, "must be a list");
        return value;
    }

    template <typename F>
    void eachItem(json const& value, Place const& place, F&& read) const {
        array(value, place);
        for (size_t i = 0; i < value.size(); ++i)
            read(value[i], place.item(i));
    }

    template <typename T, typename F>
    qrxsg::FeatureList<T> list(json const& value, Place const& place, json const* count,
                               F&& element) const {
        qrxsg::FeatureList<T> out;
        eachItem(value, place, [&](json const& e, Place const& p) {
            out.elements.push_back((this->*element)(e, p));
        });
        // The count normally is the number of elements; a description may state another.
        out.count =
            count ? integer(*count, place.field("count")) : static_cast<int>(out.elements.size());
        return out;
    }

    qrxsg::FeatureValue value(json const& v, Place const& place) const {
        static const char* const kKinds[] = {"text", "texts", "integers", "reals"};
        if (!v.is_object())
            fail(place, "a value must be an object with one of text, texts, integers, reals");
        const char* kind = nullptr;
        for (auto const& [name, content] : v.items()) {
            if (name == "comment")
                comment(content, place);
            if (name == "count" || name == "comment")
                continue;
            const char* match = nullptr;
            for (const char* k : kKinds)
                if (name == k)
                    match = k;
            if (!match)
                fail(place, "unknown kind of value \"" + name + "\"");
            if (kind)
                fail(place,
                     "a value has one kind only, not both " + std::string(kind) + " and " + match);
            kind = match;
        }
        if (!kind)
            fail(place, "a value needs one of text, texts, integers, reals");
        std::string k = kind;
        json const& content = v.at(k);
        json const* count = find(v, place, "count", false);
        Place at = place.field(kind);
        if (k == "text") {
            if (count)
                fail(place, "a text value has no count");
            return text(content, at);
        }
        if (k == "texts")
            return list<std::wstring>(content, at, count, &Reader::text);
        if (k == "integers")
            return list<int>(content, at, count, &Reader::integer);
        return list<double>(content, at, count, &Reader::real);
    }

    qrxsg::FeatureAttributes attributes(json const& list, Place const& place) const {
        qrxsg::FeatureAttributes out;
        eachItem(list, place, [&](json const& a, Place const& p) {
            object(a, p, {"name", "values"});
            qrxsg::FeatureAttribute attribute;
            attribute.name = text(*find(a, p, "name", true), p.field("name"));
            if (json const* values = find(a, p, "values", true))
                eachItem(*values, p.field("values"), [&](json const& v, Place const& vp) {
                    attribute.values.push_back(value(v, vp));
                });
            out.push_back(std::move(attribute));
        });
        return out;
    }

    int kind(json const& value, Place const& place) const {
        static const char* const kNames[] = {"extrude", "revolve", "hole",    "chamfer",
                                             "fillet",  "pattern", "unlisted"};
        if (value.is_string()) {
            std::string const& name = value.get_ref<std::string const&>();
            for (int k = 0; k < static_cast<int>(std::size(kNames)); ++k)
                if (name == kNames[k])
                    return k;
            fail(place, "unknown kind \"" + name + "\"");
        }
        if (!value.is_number_integer())
            fail(place, "must be a kind name or a kind number");
        return integer(value, place);
    }

    std::vector<PathNode> path(json const& value, Place const& place) const {
        std::vector<PathNode> nodes;
        eachItem(value, place, [&](json const& n, Place const& p) {
            PathNode node;
            if (n.is_string()) {
                node.name = text(n, p);
            } else {
                object(n, p, {"name", "type"});
                node.name = text(*find(n, p, "name", true), p.field("name"));
                if (json const* type = find(n, p, "type", false))
                    node.type = integer(*type, p.field("type"));
            }
            nodes.push_back(std::move(node));
        });
        if (nodes.empty())
            fail(place, "a path needs at least one component");
        return nodes;
    }

    DescribedFeature feature(json const& f, Place const& place,
                             std::wstring const& componentName) const {
        object(f, place,
               {"key", "id", "kind", "name", "instanceCount", "componentName", "unit", "attributes",
                "attributeGroups", "paths", "listed", "relatedIds"});
        DescribedFeature out;
        qrxsg::FeatureRecord& r = out.record;
        out.key = text(*find(f, place, "key", true), place.field("key"));
        r.id = integer(*find(f, place, "id", true), place.field("id"));
        r.kind = kind(*find(f, place, "kind", true), place.field("kind"));
        r.name = text(*find(f, place, "name", true), place.field("name"));
        r.instanceCount = 1;
        if (json const* v = find(f, place, "instanceCount", false))
            r.instanceCount = integer(*v, place.field("instanceCount"));
        r.componentName = componentName;
        if (json const* v = find(f, place, "componentName", false))
            r.componentName = text(*v, place.field("componentName"));
        if (json const* v = find(f, place, "unit", false))
            r.unit = text(*v, place.field("unit"));
        if (json const* v = find(f, place, "attributes", false))
            r.attributes = attributes(*v, place.field("attributes"));
        if (json const* v = find(f, place, "attributeGroups", false))
            eachItem(*v, place.field("attributeGroups"), [&](json const& g, Place const& p) {
                r.attributeGroups.push_back(attributes(g, p));
            });
        if (json const* v = find(f, place, "paths", false))
            eachItem(*v, place.field("paths"),
                     [&](json const& p, Place const& pp) { out.paths.push_back(path(p, pp)); });
        r.listed = true;
        if (json const* v = find(f, place, "listed", false))
            r.listed = boolean(*v, place.field("listed"));
        if (json const* v = find(f, place, "relatedIds", false))
            eachItem(*v, place.field("relatedIds"), [&](json const& id, Place const& p) {
                r.relatedIds.push_back(integer(id, p));
            });
        return out;
    }

    ModelDescription model(json const& root) const {
        Place top("");
        object(root, top, {"format", "infoCode", "components"});
        ModelDescription out;
        out.format = integer(*find(root, top, "format", true), top.field("format"));
        if (json const* v = find(root, top, "infoCode", false))
            out.infoCode = integer(*v, top.field("infoCode"));
        std::set<int> ids;
        if (json const* v = find(root, top, "components", false))
            eachItem(*v, top.field("components"), [&](json const& c, Place const& cp) {
                object(c, cp, {"name", "features"});
                DescribedComponent component;
                component.name = text(*find(c, cp, "name", true), cp.field("name"));
                std::set<std::wstring> keys;
                if (json const* fs = find(c, cp, "features", false))
                    eachItem(*fs, cp.field("features"), [&](json const& f, Place const& fp) {
                        DescribedFeature described = feature(f, fp, component.name);
                        if (!keys.insert(described.key).second)
                            fail(fp.field("key"), "the key is already used in this component");
                        if (!ids.insert(described.record.id).second)
                            fail(fp.field("id"), "the id is already used in this model");
                        component.features.push_back(std::move(described));
                    });
                out.components.push_back(std::move(component));
            });
        return out;
    }

  private:
    std::string source_;
};

std::string readFile(std::wstring const& path) {
    std::string narrow = toUtf8(path);
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(narrow, error))
        in.open(narrow, std::ios::binary);
    if (!in.is_open())
        throw DescriptionError(DescriptionError::kMissing,
                               narrow + ": the model file cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw DescriptionError(DescriptionError::kMissing,
                               narrow + ": the model file cannot be read");
    return text.str();
}

}  // namespace

int readDescriptionFormat(std::wstring const& path) {
    Reader reader(toUtf8(path));
    json root = reader.parse(readFile(path));
    Place top("");
    if (!root.is_object())
        reader.fail(top, "must be an object");
    return reader.integer(*reader.find(root, top, "format", true), top.field("format"));
}

ModelDescription readModelDescription(std::wstring const& path) {
    return parseModelDescription(readFile(path), toUtf8(path));
}

ModelDescription parseModelDescription(std::string const& text, std::string const& source) {
    Reader reader(source);
    return reader.model(reader.parse(text));
}

}  // namespace qrxplat
