/*
 * Reads a JSON model description into packed bytes and unpacks them into features on demand. The
 * streaming read packs straight from the parser's events; where it gives up, the checked read
 * builds a JSON tree and either names the fault and its place or yields a description that is then
 * packed. A separate short read stops at the top-level format. Both reads must accept the same
 * fields and defaults, so a new field concerns Reader, the field tables, StreamReader, pack and
 * Unpacker together.
 */
#include "model_description.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <system_error>
#include <limits>
#include <set>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "utf.h"

namespace qrxplat {

namespace {

using nlohmann::json;

// Both bounds matter for a signed value. The unsigned overload below needs the upper one alone,
// and casts the limit so that the comparison stays unsigned.
bool fitsInt(json::number_integer_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}
bool fitsInt(json::number_unsigned_t value) {
    return value <= static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max());
}

// The number of a kind's name, or -1 for a name that is none.
int kindNumber(std::string const& name) {
    // The position is the number that a record carries: extrude is 0, hole 2, unlisted 6.
    // Inserting or reordering names would change the numbers.
    static const char* const kNames[] = {"extrude", "revolve", "hole",    "chamfer",
                                         "fillet",  "pattern", "unlisted"};
    for (int k = 0; k < static_cast<int>(std::size(kNames)); ++k)
        if (name == kNames[k])
            return k;
    return -1;
}

// The texts "inf", "-inf" and "nan" stand for the reals that JSON cannot write.
bool namedReal(std::string const& text, double& real) {
    // The match is exact, so "Inf" or "NaN" is refused, and real is left unwritten when the result
    // is false.
    if (text == "inf")
        real = std::numeric_limits<double>::infinity();
    else if (text == "-inf")
        real = -std::numeric_limits<double>::infinity();
    else if (text == "nan")
        real = std::numeric_limits<double>::quiet_NaN();
    else
        return false;
    return true;
}

// Where in the description a value stands, for messages ("components[0].features[2].id").
class Place {
  public:
    explicit Place(std::string text) : text_(std::move(text)) {}
    // The empty place stands for the root object, so its fields read "format" and not ".format".
    Place field(const char* name) const { return Place(text_.empty() ? name : text_ + "." + name); }
    Place item(size_t index) const { return Place(text_ + "[" + std::to_string(index) + "]"); }
    std::string const& text() const { return text_; }

  private:
    std::string text_;
};

// The checked read: walks a JSON tree, with one method for each form of value. Each of these takes
// the value and its place and either returns the converted value or throws through fail, so
// callers need no error handling of their own. The source name serves the messages alone.
class Reader {
  public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    // A message reads like "m.json: not a readable model description: components[0].name: must be
    // a text". Being noreturn, it may stand as the last statement of a method that has to return a
    // value, as in real.
    [[noreturn]] void fail(Place const& place, std::string const& what) const {
        std::string at = place.text().empty() ? std::string() : place.text() + ": ";
        throw DescriptionError(DescriptionError::kInvalid,
                               source_ + ": not a readable model description: " + at + what);
    }

    json parse(std::string const& text) const {
        // parse_error derives from json::exception, so its handler has to come first; in the other
        // order the general one would catch both.
        try {
            return json::parse(text);
        } catch (json::parse_error const& e) {
            fail(Place(""), std::string("not JSON (") + e.what() + ")");
        } catch (json::exception const& e) {
            // Well-formed but not representable, such as a number beyond the reals.
            fail(Place(""), std::string("unreadable JSON (") + e.what() + ")");
        }
    }

    // Checks that the value is an object with known fields and nothing else; whether required
    // fields are present is left to find. A misspelt optional field is thus an error and is not
    // silently ignored.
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
        // Called for its type check; the converted text is dropped.
        text(value, place.field("comment"));
    }

    // The field's value, or null when it is absent and not required.
    json const* find(json const& object, Place const& place, const char* name,
                     bool required) const {
        auto it = object.find(name);
        if (it == object.end()) {
            // Because of this throw the result is not null when required is true, which is why
            // callers dereference such results directly.
            if (required)
                fail(place, std::string("missing field \"") + name + "\"");
            return nullptr;
        }
        return &*it;
    }

    int integer(json const& value, Place const& place) const {
        // Reals are refused even when whole: 2.0 is no integer here.
        if (!value.is_number_integer())
            fail(place, "must be an integer");
        // is_number_integer is true for unsigned values too, and those must be checked as
        // unsigned. Read as a signed value, 18446744073709551615 would become -1 and seem to fit.
        if (value.is_number_unsigned() ? !fitsInt(value.get<json::number_unsigned_t>())
                                       : !fitsInt(value.get<json::number_integer_t>()))
            fail(place, "does not fit a 32-bit integer");
        return static_cast<int>(value.get<json::number_integer_t>());
    }

    // A number, or one of the texts "inf", "-inf", "nan" for what JSON cannot write.
    double real(json const& value, Place const& place) const {
        if (value.is_number())
            return value.get<double>();
        // Set by namedReal when the name is known; otherwise fail leaves the method before it is
        // read.
        double named;
        if (value.is_string() && namedReal(value.get_ref<std::string const&>(), named))
            return named;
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

    // Calls read with every element and its place, such as paths[2]. An empty list passes the
    // check and calls nothing.
    template <typename F>
    void eachItem(json const& value, Place const& place, F&& read) const {
        array(value, place);
        for (size_t i = 0; i < value.size(); ++i)
            read(value[i], place.item(i));
    }

    // Reads a list whose elements all go through the same Reader method, given as a member pointer
    // (text, integer or real), which also fixes the element type.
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

    // Goes over the fields to find the single one that names the kind, then reads its content. The
    // content is read after the loop because count, which belongs to it, may stand before or after
    // it in the object.
    qrxsg::FeatureValue value(json const& v, Place const& place) const {
        static const char* const kKinds[] = {"text", "texts", "integers", "reals"};
        if (!v.is_object())
            fail(place, "a value must be an object with one of text, texts, integers, reals");
        const char* kind = nullptr;
        for (auto const& [name, content] : v.items()) {
            if (name == "comment")
                comment(content, place);
            // A comment has just been checked and a count is read further down; neither is a kind.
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
        // A text is a single value, so a count beside it is an error and is not ignored.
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

    // Reads one list of attributes, used for a feature's own list and for each of its groups. Both
    // name and values must be given, but values may be an empty list.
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
        if (value.is_string()) {
            std::string const& name = value.get_ref<std::string const&>();
            int const k = kindNumber(name);
            if (k < 0)
                fail(place, "unknown kind \"" + name + "\"");
            return k;
        }
        // A number is taken as it stands, with no check against the names: 42 passes, while an
        // unknown name fails.
        if (!value.is_number_integer())
            fail(place, "must be a kind name or a kind number");
        return integer(value, place);
    }

    // Reads one path, whose components are either plain names or objects with a name and an
    // optional type. The order is kept as given; the feature populator takes the last component as
    // the root.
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

    // Reads one feature. Key, id, kind and name are required. Without other values the instance
    // count is 1, the component name is that of the enclosing component, and the feature is
    // listed. Unpacker::feature sets the same defaults for packed features, and the two have to
    // agree.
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
        // Set before the optional field is looked up, so a componentName in the feature replaces
        // the component's own name.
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
        // Declared outside the component loop, so an id may occur once in the whole model; the
        // keys below start empty for each component, so two components may use the same key.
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
                        // insert reports whether the key was new, so one call both checks and
                        // remembers it.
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

// ---- the streaming read (below): where each value of the parser's events belongs

using Text = json::string_t;

// Where a value stands: the kind of the innermost object or list, and in an object the field.
// clang-format off
enum class Frame : unsigned char {
    // Lists have frames of their own, so the slot of a list element follows from the frame alone.
    // In the object frames (Top, Component, Feature, Attribute, Value, Node) the slot also depends
    // on the last field name.
    Top, Components, Component, Features, Feature, Attributes, Groups, Attribute, Values,
    Value, Texts, Integers, Reals, Paths, Path, Node, RelatedIds
};

// What the next value is.
enum class Slot : unsigned char {
    Root, Comment,
    Format, InfoCode, ComponentList,                                // the top object's fields
    ComponentItem, ComponentName, FeatureList,                      // a component's
    FeatureItem, Key, Id, Kind, FeatureName, InstanceCount,         // a feature's
    RecordComponentName, Unit, AttributeList, GroupList, PathList, Listed, RelatedIdList,
    AttributeItem, GroupItem, AttributeName, ValueList,             // an attribute's
    ValueItem, ValueText, TextList, IntegerList, RealList, ValueCount,  // a value's
    TextItem, IntegerItem, RealItem,
    PathItem, NodeItem, NodeName, NodeType,                         // a path's
    RelatedIdItem,
    // Matches no event handler, so whatever value arrives at this slot makes the streaming read
    // give up.
    None
};
// clang-format on

// The fields of an object after "comment", the slots of their values, and the bits (from 1)
// of those that must be given.
struct ObjectFields {
    // The field at index i has bit i + 1 in Level::seen, while bit 0 stands for "comment". The
    // arrays hold twelve entries, as many as a feature has fields, so a thirteenth needs larger
    // arrays.
    int count;
    const char* names[12];
    Slot slots[12];
    unsigned required;
};

ObjectFields const& fieldsOf(Frame frame) {
    static const ObjectFields kTop{3,
                                   {"format", "infoCode", "components"},
                                   {Slot::Format, Slot::InfoCode, Slot::ComponentList},
                                   1u << 1};
    static const ObjectFields kComponent{
        2, {"name", "features"}, {Slot::ComponentName, Slot::FeatureList}, 1u << 1};
    // The mask covers bits 1 to 4, which are key, id, kind and name; the required fields therefore
    // have to stay first in the list.
    static const ObjectFields kFeature{
        12,
        {"key", "id", "kind", "name", "instanceCount", "componentName", "unit", "attributes",
         "attributeGroups", "paths", "listed", "relatedIds"},
        {Slot::Key, Slot::Id, Slot::Kind, Slot::FeatureName, Slot::InstanceCount,
         Slot::RecordComponentName, Slot::Unit, Slot::AttributeList, Slot::GroupList,
         Slot::PathList, Slot::Listed, Slot::RelatedIdList},
        0xFu << 1};
    static const ObjectFields kAttribute{
        2, {"name", "values"}, {Slot::AttributeName, Slot::ValueList}, 3u << 1};
    // No bit is required, because "exactly one kind" cannot be written as a mask; StreamReader
    // tracks it in valueKind_ and checks it when the object ends.
    static const ObjectFields kValue{
        5,
        {"text", "texts", "integers", "reals", "count"},
        {Slot::ValueText, Slot::TextList, Slot::IntegerList, Slot::RealList, Slot::ValueCount},
        0};
    static const ObjectFields kNode{2, {"name", "type"}, {Slot::NodeName, Slot::NodeType}, 1u << 1};
    static const ObjectFields kNone{0, {}, {}, 0};
    switch (frame) {
        case Frame::Top:
            return kTop;
        case Frame::Component:
            return kComponent;
        case Frame::Feature:
            return kFeature;
        case Frame::Attribute:
            return kAttribute;
        case Frame::Value:
            return kValue;
        case Frame::Node:
            return kNode;
        default:
            return kNone;
    }
}

// UTF-8 text as wide text; the parser has checked the UTF-8.
std::wstring wide(const char* text, size_t length) {
    // Text of ASCII bytes alone is widened byte by byte, with no decoding. The first byte of 0x80
    // or more sends the whole text through fromUtf8.
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return fromUtf8(text, length);
    return std::wstring(text, text + length);
}

// ---- the packed features: each feature's fields as the description gives them, in its
// order, closed by FeatureEnd; each piece a tag and its content (a text as its length and UTF-8
// bytes, a number as its bytes). Unpacking replays them onto a feature that starts with the
// defaults.

// clang-format off
enum class Tag : unsigned char {
    // Packer writes these and Unpacker switches on them. A tag without a case there would have its
    // content taken for further tags, so both sides have to change together.
    FeatureEnd, Key, Id, Kind, Name, InstanceCount, ComponentName, Unit, Listed,
    Attributes,  // the attributes that follow are the feature's own
    Group,       // ... those of a new attribute group
    AttributeBegin, AttributeName,
    ValueBegin, ValueText, Texts, Integers, Reals, TextItem, IntegerItem, RealItem, ValueCount,
    ValueEnd,
    PathBegin,
    NodeText,    // a path component given by its name alone
    NodeBegin, NodeName, NodeType,
    RelatedId
};
// clang-format on

class Packer {
  public:
    // Appends to a string that it does not own and that has to outlive it.
    explicit Packer(std::string& bytes) : bytes_(bytes) {}

    void tag(Tag t) { bytes_ += static_cast<char>(t); }
    void text(Tag t, const char* text, size_t length) {
        tag(t);
        // The length goes out seven bits at a time, the low ones first, with the high bit set
        // while more follow. 5 is the one byte 0x05; 300 is 0xAC 0x02. The loop runs at least
        // once, so an empty text still writes a zero length.
        size_t n = length;
        do {
            unsigned char byte = n & 0x7F;
            n >>= 7;
            bytes_ += static_cast<char>(n ? byte | 0x80 : byte);
        } while (n);
        bytes_.append(text, length);
    }
    void text(Tag t, Text const& value) { text(t, value.data(), value.size()); }
    void text(Tag t, std::wstring const& value) { text(t, toUtf8(value)); }
    // Copies the value's bytes in the machine's own order and size. T has to be the type that
    // Unpacker reads for the same tag: bool for Listed, double for RealItem, int for the other
    // numbers.
    template <typename T>
    void number(Tag t, T value) {
        tag(t);
        char raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        bytes_.append(raw, sizeof value);
    }

  private:
    std::string& bytes_;
};

// Replays packed bytes onto features, one per call. The end is tested between features and not
// within one, so the range must hold whole features as Packer wrote them; the begin and end
// offsets of a stored component give such a range.
class Unpacker {
  public:
    Unpacker(std::string const& bytes, size_t begin, size_t end)
        : at_(bytes.data() + begin), end_(bytes.data() + end) {}

    // The next feature, into `f`; false after the last one.
    bool feature(DescribedFeature& f, std::wstring const& componentName) {
        if (at_ >= end_)
            return false;
        // Starts from a fresh value, as the caller may have moved the previous feature out of f.
        f = DescribedFeature();
        qrxsg::FeatureRecord& r = f.record;
        r.instanceCount = 1;
        r.listed = true;
        r.componentName = componentName;
        // These pointers mark where the next piece belongs. They point into vectors that grow, so
        // each is taken again from emplace_back whenever a new element begins; keeping one across
        // a later growth of its vector would leave it dangling.
        qrxsg::FeatureAttributes* attributes = &r.attributes;
        qrxsg::FeatureAttribute* attribute = nullptr;
        qrxsg::FeatureValue* value = nullptr;
        bool hasCount = false;
        int count = 0;
        std::vector<PathNode>* path = nullptr;
        PathNode* node = nullptr;
        for (;;) {
            switch (static_cast<Tag>(*at_++)) {
                case Tag::FeatureEnd:
                    return true;
                case Tag::Key:
                    f.key = text();
                    break;
                case Tag::Id:
                    r.id = number<int>();
                    break;
                case Tag::Kind:
                    r.kind = number<int>();
                    break;
                case Tag::Name:
                    r.name = text();
                    break;
                case Tag::InstanceCount:
                    r.instanceCount = number<int>();
                    break;
                case Tag::ComponentName:
                    r.componentName = text();
                    break;
                case Tag::Unit:
                    r.unit = text();
                    break;
                case Tag::Listed:
                    r.listed = number<bool>();
                    break;
                case Tag::Attributes:
                    attributes = &r.attributes;
                    break;
                case Tag::Group:
                    // Attributes that follow now go to the new group, until another Group or
                    // Attributes tag redirects them.
                    attributes = &r.attributeGroups.emplace_back();
                    break;
                case Tag::AttributeBegin:
                    attribute = &attributes->emplace_back();
                    break;
                case Tag::AttributeName:
                    attribute->name = text();
                    break;
                case Tag::ValueBegin:
                    value = &attribute->values.emplace_back();
                    hasCount = false;
                    break;
                case Tag::ValueText:
                    value->emplace<qrxsg::kTextValue>(text());
                    break;
                case Tag::Texts:
                    // Makes the value an empty list of this kind; the item tags that follow rely
                    // on it, since std::get throws when the value holds another kind.
                    value->emplace<qrxsg::kTextListValue>();
                    break;
                case Tag::Integers:
                    value->emplace<qrxsg::kIntListValue>();
                    break;
                case Tag::Reals:
                    value->emplace<qrxsg::kRealListValue>();
                    break;
                case Tag::TextItem:
                    std::get<qrxsg::kTextListValue>(*value).elements.push_back(text());
                    break;
                case Tag::IntegerItem:
                    std::get<qrxsg::kIntListValue>(*value).elements.push_back(number<int>());
                    break;
                case Tag::RealItem:
                    std::get<qrxsg::kRealListValue>(*value).elements.push_back(number<double>());
                    break;
                case Tag::ValueCount:
                    // Held back until ValueEnd, because the description may give the count before
                    // its list, and creating the list afterwards would discard a count stored
                    // directly.
                    count = number<int>();
                    hasCount = true;
                    break;
                case Tag::ValueEnd:
                    // Without a stated count the number of elements serves: three integers give 3,
                    // but with a stated count of 5 the value keeps 5. A text has no count and is
                    // skipped.
                    std::visit(
                        [hasCount, count](auto& v) {
                            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::wstring>)
                                v.count = hasCount ? count : static_cast<int>(v.elements.size());
                        },
                        *value);
                    break;
                case Tag::PathBegin:
                    path = &f.paths.emplace_back();
                    break;
                case Tag::NodeText:
                    // A component given by name alone gets type 0.
                    path->push_back({text(), 0});
                    break;
                case Tag::NodeBegin:
                    node = &path->emplace_back();
                    break;
                case Tag::NodeName:
                    node->name = text();
                    break;
                case Tag::NodeType:
                    node->type = number<int>();
                    break;
                case Tag::RelatedId:
                    r.relatedIds.push_back(number<int>());
                    break;
            }
        }
    }

  private:
    std::wstring text() {
        size_t length = 0;
        // Reverses the length coding of Packer::text: 0xAC 0x02 gives 0x2C plus 2 shifted left by
        // 7, which is 44 + 256 = 300.
        for (int shift = 0;; shift += 7) {
            auto byte = static_cast<unsigned char>(*at_++);
            length |= static_cast<size_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
        }
        const char* start = at_;
        at_ += length;
        return wide(start, length);
    }
    template <typename T>
    T number() {
        T value;
        // Copied and not read through a cast pointer, because numbers stand at arbitrary offsets
        // and may be misaligned.
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }

    const char* at_;
    const char* end_;
};

// A description that the checked read gave, packed as the streaming read packs one.
StoredDescription pack(ModelDescription const& description) {
    // Writes each feature's fields in one fixed order, with defaults spelled out and path
    // components in the object form. The bytes can therefore differ from those of the streaming
    // read for the same description, but they unpack to the same features.
    StoredDescription stored;
    stored.format = description.format;
    stored.infoCode = description.infoCode;
    Packer p(stored.packed);
    // Serves both the feature's own attributes and its groups: the list tag alone tells Unpacker
    // which of the two receives them.
    auto attributes = [&p](Tag list, qrxsg::FeatureAttributes const& as) {
        p.tag(list);
        for (qrxsg::FeatureAttribute const& a : as) {
            p.tag(Tag::AttributeBegin);
            p.text(Tag::AttributeName, a.name);
            for (qrxsg::FeatureValue const& v : a.values) {
                p.tag(Tag::ValueBegin);
                std::visit(
                    [&p](auto const& value) {
                        using T = std::decay_t<decltype(value)>;
                        if constexpr (std::is_same_v<T, std::wstring>) {
                            p.text(Tag::ValueText, value);
                        } else {
                            if constexpr (std::is_same_v<T, qrxsg::FeatureList<std::wstring>>) {
                                p.tag(Tag::Texts);
                                for (auto const& e : value.elements)
                                    p.text(Tag::TextItem, e);
                            } else if constexpr (std::is_same_v<T, qrxsg::FeatureList<int>>) {
                                p.tag(Tag::Integers);
                                for (int e : value.elements)
                                    p.number(Tag::IntegerItem, e);
                            } else {
                                p.tag(Tag::Reals);
                                for (double e : value.elements)
                                    p.number(Tag::RealItem, e);
                            }
                            // Written even when it equals the number of elements, so a count that
                            // the description states differently is kept.
                            p.number(Tag::ValueCount, value.count);
                        }
                    },
                    v);
                p.tag(Tag::ValueEnd);
            }
        }
    };
    for (DescribedComponent const& c : description.components) {
        // Components are marked by offsets and not pointers, as the packed string may move when it
        // grows.
        size_t const begin = stored.packed.size();
        for (DescribedFeature const& f : c.features) {
            qrxsg::FeatureRecord const& r = f.record;
            p.text(Tag::Key, f.key);
            p.number(Tag::Id, r.id);
            p.number(Tag::Kind, r.kind);
            p.text(Tag::Name, r.name);
            p.number(Tag::InstanceCount, r.instanceCount);
            p.text(Tag::ComponentName, r.componentName);
            p.text(Tag::Unit, r.unit);
            p.number(Tag::Listed, r.listed);
            attributes(Tag::Attributes, r.attributes);
            for (qrxsg::FeatureAttributes const& group : r.attributeGroups)
                attributes(Tag::Group, group);
            for (auto const& path : f.paths) {
                p.tag(Tag::PathBegin);
                for (PathNode const& node : path) {
                    p.tag(Tag::NodeBegin);
                    p.text(Tag::NodeName, node.name);
                    p.number(Tag::NodeType, node.type);
                }
            }
            for (int id : r.relatedIds)
                p.number(Tag::RelatedId, id);
            p.tag(Tag::FeatureEnd);
        }
        stored.components.push_back({toUtf8(c.name), begin, stored.packed.size()});
    }
    return stored;
}

// ---- the streaming read: straight from the parser's events into the packed features, with
// no JSON tree and no place texts. It checks what the checked read checks and gives up at the
// first fault, or at a form it leaves to the checked read (a field given twice); the checked
// read then reads the text again and names the fault, so that every message is its own.
class StreamReader {
  public:
    // Fills out while the events arrive, so after a read that gave up it holds a partial
    // description that the caller has to drop. The packer keeps a reference to out.packed, so out
    // must outlive the reader.
    explicit StreamReader(StoredDescription& out) : out_(out), packer_(out.packed) {}

    // The whole description was read and taken.
    bool complete() const { return complete_; }

    // No field takes null, so it ends the read; the three handlers here return false, which makes
    // the parser stop.
    bool null() { return false; }
    bool binary(json::binary_t&) { return false; }
    bool parse_error(std::size_t, std::string const&, json::exception const&) { return false; }

    bool boolean(bool value) {
        if (slot() != Slot::Listed)
            return false;
        packer_.number(Tag::Listed, value);
        return true;
    }

    bool number_integer(json::number_integer_t value) {
        // The narrowed value is meaningful only when fitsInt holds; integer looks at it after that
        // check. The double serves whole numbers in a list of reals, where 3 is stored as 3.0.
        return integer(static_cast<double>(value), fitsInt(value), static_cast<int>(value));
    }
    bool number_unsigned(json::number_unsigned_t value) {
        return integer(static_cast<double>(value), fitsInt(value), static_cast<int>(value));
    }
    bool number_float(json::number_float_t value, Text const&) {
        // A number with a fraction or exponent belongs in a list of reals and nowhere else, which
        // matches Reader::integer refusing 2.0.
        if (slot() != Slot::RealItem)
            return false;
        packer_.number(Tag::RealItem, value);
        return true;
    }

    // Takes a text according to the slot it stands in, mostly by packing it under the tag of that
    // slot. A text in a slot meant for something else, such as an id, ends the read.
    bool string(Text& text) {
        switch (slot()) {
            case Slot::Comment:
                return true;
            case Slot::ComponentName:
                // Stored beside the packed bytes and not in them, since the name may come after
                // the features; unpackFeatures hands it to each feature as its default component
                // name.
                out_.components.back().name = text;
                return true;
            case Slot::Key:
                packer_.text(Tag::Key, text);
                // Remembered for the duplicate check at the end of the component.
                keys_.push_back(text);
                return true;
            case Slot::Kind: {
                int const k = kindNumber(text);
                if (k < 0)
                    return false;
                packer_.number(Tag::Kind, k);
                return true;
            }
            case Slot::FeatureName:
                packer_.text(Tag::Name, text);
                return true;
            case Slot::RecordComponentName:
                packer_.text(Tag::ComponentName, text);
                return true;
            case Slot::Unit:
                packer_.text(Tag::Unit, text);
                return true;
            case Slot::AttributeName:
                packer_.text(Tag::AttributeName, text);
                return true;
            case Slot::ValueText:
                // A kind has already been seen in this value object, so a second one ends the
                // read.
                if (valueKind_ >= 0)
                    return false;
                valueKind_ = qrxsg::kTextValue;
                packer_.text(Tag::ValueText, text);
                return true;
            case Slot::TextItem:
                packer_.text(Tag::TextItem, text);
                return true;
            case Slot::RealItem: {
                double real;
                if (!namedReal(text, real))
                    return false;
                packer_.number(Tag::RealItem, real);
                return true;
            }
            case Slot::NodeItem:
                packer_.text(Tag::NodeText, text);
                ++pathLength_;
                return true;
            case Slot::NodeName:
                packer_.text(Tag::NodeName, text);
                return true;
            default:
                return false;
        }
    }

    // Opens an object where the slot allows one, and pushes the frame that gives meaning to its
    // fields.
    bool start_object(std::size_t) {
        switch (slot()) {
            case Slot::Root:
                return push(Frame::Top);
            case Slot::ComponentItem:
                // The component's bytes begin at the present end of the packed string; the end
                // offset stays 0 until end_object fills it in.
                out_.components.push_back({std::string(), out_.packed.size(), 0});
                keys_.clear();
                return push(Frame::Component);
            case Slot::FeatureItem:
                return push(Frame::Feature);
            case Slot::AttributeItem:
                packer_.tag(Tag::AttributeBegin);
                return push(Frame::Attribute);
            case Slot::ValueItem:
                packer_.tag(Tag::ValueBegin);
                // Clears what the previous value left behind; end_object relies on both fields
                // describing the current value alone.
                valueKind_ = -1;
                hasCount_ = false;
                return push(Frame::Value);
            case Slot::NodeItem:
                packer_.tag(Tag::NodeBegin);
                ++pathLength_;
                return push(Frame::Node);
            default:
                return false;
        }
    }

    // Looks the name up in the table of the innermost object and keeps the slot for the value that
    // follows. Index 0 is "comment" and field i is i + 1: in a feature, "kind" is entry 2, so it
    // gets index 3 and sets bit 3 of seen.
    bool key(Text& name) {
        Level& level = levels_.back();
        ObjectFields const& fields = fieldsOf(level.frame);
        int index = name == "comment" ? 0 : -1;
        for (int i = 0; index < 0 && i < fields.count; ++i)
            if (name == fields.names[i])
                index = i + 1;
        // Unknown, or given twice: the checked read takes the last, or names the fault.
        if (index < 0 || (level.seen & (1u << index)))
            return false;
        level.seen |= 1u << index;
        level.field = index == 0 ? Slot::Comment : fields.slots[index - 1];
        return true;
    }

    bool end_object() {
        // Closes the innermost object, after the checks that need all of its fields: the required
        // ones, duplicates, and the form of a value.
        Level const level = levels_.back();
        unsigned const required = fieldsOf(level.frame).required;
        if ((level.seen & required) != required)
            return false;
        switch (level.frame) {
            case Frame::Top:
                // Sorting brings equal ids side by side, so one pass finds a repeat anywhere in
                // the model. The order of ids_ is not needed afterwards, as the features have
                // their ids packed.
                std::sort(ids_.begin(), ids_.end());
                if (std::adjacent_find(ids_.begin(), ids_.end()) != ids_.end())
                    return false;
                out_.packed.shrink_to_fit();
                // Set when the root object closes; from then on slot gives None, so a further
                // value would be refused.
                complete_ = true;
                break;
            case Frame::Component:
                out_.components.back().end = out_.packed.size();
                // Checked per component, since start_object clears the keys for the next one.
                std::sort(keys_.begin(), keys_.end());
                if (std::adjacent_find(keys_.begin(), keys_.end()) != keys_.end())
                    return false;
                break;
            case Frame::Feature:
                // Written after the last field, whatever order the fields came in; Unpacker
                // returns the feature at this tag.
                packer_.tag(Tag::FeatureEnd);
                break;
            case Frame::Value:
                // The same rules as in Reader::value: one kind must be given, and a text may have
                // no count. They are checked here because the count may come before the kind.
                if (valueKind_ < 0 || (valueKind_ == qrxsg::kTextValue && hasCount_))
                    return false;
                packer_.tag(Tag::ValueEnd);
                break;
            default:
                break;
        }
        levels_.pop_back();
        return true;
    }

    bool start_array(std::size_t) {
        switch (slot()) {
            case Slot::ComponentList:
                return push(Frame::Components);
            case Slot::FeatureList:
                return push(Frame::Features);
            case Slot::AttributeList:
                // Needed although a feature starts with its own attributes: when "attributeGroups"
                // comes first in the text, the unpacker still points at the last group, and this
                // tag leads it back.
                packer_.tag(Tag::Attributes);
                return push(Frame::Attributes);
            case Slot::GroupList:
                return push(Frame::Groups);
            case Slot::GroupItem:
                packer_.tag(Tag::Group);
                return push(Frame::Attributes);
            case Slot::ValueList:
                return push(Frame::Values);
            case Slot::TextList:
                return startList(qrxsg::kTextListValue, Tag::Texts, Frame::Texts);
            case Slot::IntegerList:
                return startList(qrxsg::kIntListValue, Tag::Integers, Frame::Integers);
            case Slot::RealList:
                return startList(qrxsg::kRealListValue, Tag::Reals, Frame::Reals);
            case Slot::PathList:
                return push(Frame::Paths);
            case Slot::PathItem:
                // The unpacker opens a new path at this tag, and the length starts from 0 so that
                // end_array can recognise an empty path.
                packer_.tag(Tag::PathBegin);
                pathLength_ = 0;
                return push(Frame::Path);
            case Slot::RelatedIdList:
                return push(Frame::RelatedIds);
            default:
                return false;
        }
    }

    bool end_array() {
        // An empty path is refused, as in Reader::path; lists of other kinds may be empty.
        if (levels_.back().frame == Frame::Path && pathLength_ == 0)
            return false;
        levels_.pop_back();
        return true;
    }

  private:
    struct Level {
        Frame frame;
        Slot field = Slot::None;  // in an object: the field whose value comes
        unsigned seen = 0;        // in an object: the fields given
    };

    // Tells what the next value is, from the innermost frame: a list gives the slot of its
    // elements, an object the slot that key stored. Before the root object the answer is Root.
    Slot slot() const {
        if (levels_.empty())
            return complete_ ? Slot::None : Slot::Root;
        Level const& level = levels_.back();
        switch (level.frame) {
            case Frame::Components:
                return Slot::ComponentItem;
            case Frame::Features:
                return Slot::FeatureItem;
            case Frame::Attributes:
                return Slot::AttributeItem;
            case Frame::Groups:
                return Slot::GroupItem;
            case Frame::Values:
                return Slot::ValueItem;
            case Frame::Texts:
                return Slot::TextItem;
            case Frame::Integers:
                return Slot::IntegerItem;
            case Frame::Reals:
                return Slot::RealItem;
            case Frame::Paths:
                return Slot::PathItem;
            case Frame::Path:
                return Slot::NodeItem;
            case Frame::RelatedIds:
                return Slot::RelatedIdItem;
            default:
                return level.field;
        }
    }

    bool push(Frame frame) {
        levels_.push_back({frame});
        return true;
    }

    bool startList(int kind, Tag tag, Frame frame) {
        // Turns down a second kind in the same value object, for example "texts" after "integers".
        if (valueKind_ >= 0)
            return false;
        valueKind_ = kind;
        packer_.tag(tag);
        return push(frame);
    }

    // An integer: `fits` tells whether it is a 32-bit one, `exact` then.
    bool integer(double real, bool fits, int exact) {
        Slot const s = slot();
        // Comes before the range check, as a list of reals may hold whole numbers beyond 32 bits.
        if (s == Slot::RealItem) {
            packer_.number(Tag::RealItem, real);
            return true;
        }
        if (!fits)
            return false;
        switch (s) {
            case Slot::Format:
                out_.format = exact;
                return true;
            case Slot::InfoCode:
                out_.infoCode = exact;
                return true;
            case Slot::Id:
                // Collected across all components for the duplicate check at the end of the root
                // object.
                ids_.push_back(exact);
                packer_.number(Tag::Id, exact);
                return true;
            case Slot::Kind:
                packer_.number(Tag::Kind, exact);
                return true;
            case Slot::InstanceCount:
                packer_.number(Tag::InstanceCount, exact);
                return true;
            case Slot::RelatedIdItem:
                packer_.number(Tag::RelatedId, exact);
                return true;
            case Slot::ValueCount:
                // Remembered so that end_object can refuse a count beside a text; the number
                // itself goes straight into the packed bytes.
                hasCount_ = true;
                packer_.number(Tag::ValueCount, exact);
                return true;
            case Slot::IntegerItem:
                packer_.number(Tag::IntegerItem, exact);
                return true;
            case Slot::NodeType:
                packer_.number(Tag::NodeType, exact);
                return true;
            default:
                return false;
        }
    }

    StoredDescription& out_;
    Packer packer_;
    std::vector<Level> levels_;
    bool complete_ = false;
    // The kind of the value being read, by its index in the value type, or -1 before a kind was
    // given.
    int valueKind_ = -1;
    bool hasCount_ = false;
    // The components given so far in the current path, counted just to find an empty one.
    size_t pathLength_ = 0;
    std::vector<Text> keys_;  // of the component's features
    std::vector<int> ids_;    // of the model's features
};
// Reads only as far as the top-level "format", which it keeps; gives up at anything else that
// decides the answer (not an object, a format that is no 32-bit integer, a fault of the JSON).
class FormatReader {
  public:
    // Whether the format was reached. The parser's own result does not tell this, because the read
    // is stopped on purpose once the format is known.
    bool found() const { return found_; }
    int format() const { return format_; }

    bool null() { return value(); }
    bool boolean(bool) { return value(); }
    bool number_integer(json::number_integer_t v) {
        // An integer beyond 32 bits is treated like a value of another type: it ends the read as
        // the format and is passed over elsewhere.
        return fitsInt(v) ? take(static_cast<int>(v)) : value();
    }
    bool number_unsigned(json::number_unsigned_t v) {
        return fitsInt(v) ? take(static_cast<int>(v)) : value();
    }
    bool number_float(json::number_float_t, Text const&) { return value(); }
    bool string(Text&) { return value(); }
    bool binary(json::binary_t&) { return value(); }
    bool start_object(std::size_t) { return open(); }
    // A list at the root reaches depth 1 here, so the test fails and the read ends; deeper lists
    // are passed over.
    bool start_array(std::size_t) { return open() && depth_ > 1; }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(Text& name) {
        // True just for a field of the root object: a "format" inside a component is met at a
        // greater depth and clears the mark.
        atFormat_ = depth_ == 1 && name == "format";
        return true;
    }
    bool parse_error(std::size_t, std::string const&, json::exception const&) { return false; }

  private:
    // A value other than the format's integer: the format's only when it is the format.
    bool value() { return depth_ > 1 || !atFormat_; }
    bool take(int format) {
        if (depth_ > 1 || !atFormat_)
            return true;
        format_ = format;
        found_ = true;
        return false;  // the rest is not read
    }
    bool open() {
        // The format itself is an object or a list, so no integer will come.
        if (depth_ == 1 && atFormat_)
            return false;
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool atFormat_ = false;
    bool found_ = false;
    int format_ = 0;
};

// A model file read in blocks, as the bytes of an input iterator for the parser.
class FileBytes {
  public:
    // Feeds a file to the parser without loading it whole. The iterators are thin handles on this
    // one object and share its reading position, so the bytes can be gone through once; the object
    // has to outlive them.
    explicit FileBytes(std::FILE* file) : file_(file) {}

    class iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        explicit iterator(FileBytes* bytes) : bytes_(bytes) {}
        // Every iterator stands at the reading position; the end is where the file ends.
        bool operator!=(iterator const&) const { return !bytes_->atEnd(); }
        bool operator==(iterator const& other) const { return !(*this != other); }
        char const& operator*() const { return bytes_->block_[bytes_->at_]; }
        iterator& operator++() {
            ++bytes_->at_;
            return *this;
        }

      private:
        FileBytes* bytes_;
    };

    iterator begin() { return iterator(this); }
    iterator end() { return iterator(this); }
    bool failed() const { return failed_; }

  private:
    bool atEnd() {
        // Bytes are left in the current block, so the file is not touched.
        if (at_ < size_)
            return false;
        // Once the end was met the answer stays true, without another read of the file.
        if (done_)
            return true;
        size_ = std::fread(block_.data(), 1, block_.size(), file_);
        at_ = 0;
        if (size_ == 0) {
            done_ = true;
            // A read of zero bytes means either the end of the file or an error. The parser sees
            // an end in both cases, so callers must ask failed() to tell a broken read from a
            // short file.
            failed_ = std::ferror(file_) != 0;
        }
        return size_ == 0;
    }

    std::FILE* file_;
    // Blocks of 2 to the 18th, or 262144, bytes.
    std::vector<char> block_ = std::vector<char>(1 << 18);
    size_t size_ = 0;
    size_t at_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

// The model file open for reading; DescriptionError kMissing when it cannot be.
struct ModelFile {
    explicit ModelFile(std::string const& narrow) {
        std::error_code error;
        // Directories and other special files are refused before fopen. With the error code the
        // check does not throw, so a path that cannot be examined ends in the same
        // DescriptionError.
        if (std::filesystem::is_regular_file(narrow, error))
            file = std::fopen(narrow.c_str(), "rb");
        if (!file)
            throw DescriptionError(DescriptionError::kMissing,
                                   narrow + ": the model file cannot be opened");
    }
    // Runs only after a successful constructor, so the file is not null here; a constructor that
    // throws leaves no object to destroy.
    ~ModelFile() { std::fclose(file); }
    ModelFile(ModelFile const&) = delete;
    ModelFile& operator=(ModelFile const&) = delete;

    std::FILE* file = nullptr;
};

[[noreturn]] void unreadable(std::string const& narrow) {
    throw DescriptionError(DescriptionError::kMissing, narrow + ": the model file cannot be read");
}

std::string readFile(std::wstring const& path) {
    std::string const narrow = toUtf8(path);
    ModelFile file(narrow);
    std::string text;
    char block[1 << 16];
    while (size_t n = std::fread(block, 1, sizeof block, file.file))
        text.append(block, n);
    // A read that fails part way also ends the loop, and would otherwise pass for a shorter file.
    if (std::ferror(file.file))
        unreadable(narrow);
    return text;
}

// The format as the checked read of the whole file finds it, for its message when the
// header read gave up.
int checkedFormat(std::wstring const& path) {
    // Reads the file again from the start, this time whole, since the streamed bytes were not
    // kept.
    Reader reader(toUtf8(path));
    json root = reader.parse(readFile(path));
    Place top("");
    if (!root.is_object())
        reader.fail(top, "must be an object");
    return reader.integer(*reader.find(root, top, "format", true), top.field("format"));
}

}  // namespace

// Gives the format of a model file without reading more of it than needed. Content after the
// format is not checked here; that is left to readStoredDescription.
int readDescriptionFormat(std::wstring const& path) {
    std::string const narrow = toUtf8(path);
    FormatReader reader;
    bool failed;
    {
        // The block closes the file before checkedFormat opens it again.
        ModelFile file(narrow);
        FileBytes bytes(file.file);
        // The result is left aside because it is false for success too: FormatReader stops the
        // parser when it has the format.
        json::sax_parse(bytes.begin(), bytes.end(), &reader);
        failed = bytes.failed();
    }
    if (reader.found())
        return reader.format();
    // Comes before the checked read, so that a failing disk or share is reported as such and not
    // as broken JSON.
    if (failed)
        unreadable(narrow);
    return checkedFormat(path);
}

// Tries the streaming read first and falls back to the checked read of the whole file. The
// fallback either throws with the precise fault or, for a form that just the streaming read
// refuses, gives the description, which is then packed.
StoredDescription readStoredDescription(std::wstring const& path) {
    std::string const narrow = toUtf8(path);
    StoredDescription stored;
    bool taken;
    bool failed;
    {
        ModelFile file(narrow);
        FileBytes bytes(file.file);
        StreamReader reader(stored);
        taken = json::sax_parse(bytes.begin(), bytes.end(), &reader) && reader.complete();
        failed = bytes.failed();
    }
    // Asked before taken, because the parser cannot tell a failed read from the end of the file.
    if (failed)
        unreadable(narrow);
    if (taken)
        return stored;
    // The partly filled stored is dropped here; the result is built from the newly read text
    // alone.
    return pack(checkModelDescription(readFile(path), narrow));
}

std::wstring unpackFeatures(StoredDescription const& stored, size_t component,
                            std::function<void(DescribedFeature&)> const& take) {
    // at throws std::out_of_range for an index beyond the last component.
    StoredDescription::Component const& c = stored.components.at(component);
    std::wstring name = wide(c.name.data(), c.name.size());
    Unpacker unpacker(stored.packed, c.begin, c.end);
    DescribedFeature feature;
    // The same feature object serves every round, so take may move its content away but must not
    // keep a reference to it.
    while (unpacker.feature(feature, name))
        take(feature);
    return name;
}

namespace {

// Turns the packed form back into plain structures, for callers that want the whole description at
// once.
ModelDescription unpackDescription(StoredDescription const& stored) {
    ModelDescription description;
    description.format = stored.format;
    description.infoCode = stored.infoCode;
    for (size_t c = 0; c < stored.components.size(); ++c) {
        // The reference is used within this round alone; the next emplace_back may move the
        // components.
        DescribedComponent& component = description.components.emplace_back();
        component.name = unpackFeatures(stored, c, [&component](DescribedFeature& f) {
            component.features.push_back(std::move(f));
        });
    }
    return description;
}

}  // namespace

ModelDescription readModelDescription(std::wstring const& path) {
    return unpackDescription(readStoredDescription(path));
}

ModelDescription parseModelDescription(std::string const& text, std::string const& source) {
    ModelDescription description;
    // The streaming read serves as the fast way. Its false carries no reason, so the checked read
    // goes over the same text to produce either the message or the result.
    if (streamModelDescription(text, description))
        return description;
    return checkModelDescription(text, source);
}

// Leaves out untouched when it gives false, as the packed form is built aside and unpacked at the
// end. False does not prove a fault: a field given twice is also left to the checked read.
bool streamModelDescription(std::string const& text, ModelDescription& out) {
    StoredDescription stored;
    StreamReader reader(stored);
    if (!json::sax_parse(text.data(), text.data() + text.size(), &reader) || !reader.complete())
        return false;
    out = unpackDescription(stored);
    return true;
}

// The checked read alone: throws DescriptionError with the source name and the place of the first
// fault it meets.
ModelDescription checkModelDescription(std::string const& text, std::string const& source) {
    Reader reader(source);
    return reader.model(reader.parse(text));
}

}  // namespace qrxplat
