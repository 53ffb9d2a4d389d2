/*
 * Turns the feature records of a document into display rows, grouped by component name. populate
 * walks the components of the feature schema, builds a definition text and a position text for
 * each candidate feature, and lets ComponentRows merge like ones; getComponentRows then copies out
 * the rows of one component. Until populate has run there are no rows to get. Building is not free
 * of side effects: a feature without a definition text is marked unlisted in the record shared
 * with the schema.
 */
#include "FeatureDataModel.h"

#include <iterator>
#include <utility>
#include <variant>

#include <qrx/SCApplication.h>

#include "DocumentSchema.h"
#include "FeatureTexts.h"
#include "SchemaNumbers.h"

namespace {

// The separator goes only between the parts, never between text already there and the first part.
// A caller that appends to existing text must add its own break first.
void appendJoined(std::wstring& text, std::vector<std::wstring> const& parts,
                  std::wstring const& separator) {
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
}

// The non-zero elements of a number list, separated by single spaces; answers whether there
// were any.
template <typename T, typename Write>
bool appendNonZeroElements(std::wstring& text, qrxsg::FeatureList<T> const& list, Write write) {
    bool nonZero = false;
    size_t const n = listLength(list);
    for (size_t i = 0; i < n; ++i) {
        // The space is written before it is known whether the element yields anything, so a
        // refused element is cut back to this mark. With 5, 0, 3 and a writer that refuses 0, the
        // result is "5 3", without a double space.
        size_t const mark = text.size();
        if (!text.empty())
            text += L' ';
        if (write(text, list.elements[i]))
            nonZero = true;
        else
            text.resize(mark);
    }
    return nonZero;
}

const std::wstring kPartSeparator = L"; ";

}  // namespace

// The reference points to static storage and stays valid after the call. A kind outside the range,
// such as -1 or 5, gives an empty text.
std::wstring const& featureTypeText(int kind) {
    static const std::wstring texts[] = {L"Extrude", L"Revolve", L"Hole", L"Chamfer", L"Fillet"};
    static const std::wstring none;
    // Kinds 0 to 4, in that order.
    return kind >= 0 && kind < static_cast<int>(std::size(texts)) ? texts[kind] : none;
}

FeatureDataModel::FeatureDataModel(std::shared_ptr<qrx::IDocument> const& doc) : document(doc) {}

FeatureDataModel::~FeatureDataModel() {
    rowsByComponent.clear();
    document.reset();
}

// Without a document or a feature schema the model stays empty. Running it again does not refresh
// components already held, since emplace keeps the existing entry.
void FeatureDataModel::populate() {
    if (!document)
        return;
    auto features = documentSchema<qrxsg::SCFeatures>(*document, kFeatureSchema);
    if (!features)
        return;
    for (qrxsg::ComponentFeatures const& component : features->components) {
        // Built from the schema's own entry: nothing here changes a table, only records.
        ComponentRows rows;
        buildComponentRows(component, rows);
        // A later entry of a name already held is dropped; its features were still looked at.
        rowsByComponent.emplace(component.name, std::move(rows));
    }
}

// Rows are added after those already in the vector; an unknown component name leaves it unchanged.
void FeatureDataModel::getComponentRows(std::wstring const& componentName,
                                        std::vector<FeatureRow>& rows) const {
    auto found = rowsByComponent.find(componentName);
    if (found != rowsByComponent.end())
        found->second.appendTo(rows);
}

void FeatureDataModel::buildComponentRows(qrxsg::ComponentFeatures const& component,
                                          ComponentRows& rows) const {
    for (auto const& entry : component.features) {
        std::shared_ptr<qrxsg::FeatureRecord> const& record = entry.second;
        // These kinds are skipped before their texts are built, so their listed flag is left as it
        // was.
        if (!record || record->kind == kPatternKind || record->kind == kUnlistedKind)
            continue;
        std::wstring definition;
        std::wstring positions;
        buildFeatureTexts(record, definition, positions);
        // The flag lives in the shared record: the schema itself keeps the feature unlisted.
        if (definition.empty())
            record->listed = false;
        // Catches both records that came in unlisted and those just cleared above. Nothing in this
        // class sets the flag back to true.
        if (!record->listed)
            continue;
        rows.add(*record, featureTypeText(record->kind), std::move(definition), positions);
    }
}

// The record's own attributes form the first line of the definition and each shown group adds
// another. Own parts A=5 and B=2 with a group of C=1 and D=3 give "A=5; B=2", a line feed, then
// "C=1; D=3".
void FeatureDataModel::buildFeatureTexts(std::shared_ptr<qrxsg::FeatureRecord> const& record,
                                         std::wstring& definition, std::wstring& positions) const {
    if (!record)
        return;
    std::vector<std::wstring> positionLines;
    // Unlike a group, the record's own list shows even with a single part.
    appendJoined(definition, collectDefinitionParts(record->attributes, positionLines),
                 kPartSeparator);
    for (qrxsg::FeatureAttributes const& group : record->attributeGroups) {
        // This call also collects the group's position lines, so they are kept even when the group
        // itself is left out below.
        std::vector<std::wstring> parts = collectDefinitionParts(group, positionLines);
        // A group shows only with two parts or more.
        if (parts.size() < 2)
            continue;
        // When the own list gave nothing, the first shown group starts the text without a leading
        // line feed.
        if (!definition.empty())
            definition += L'\n';
        appendJoined(definition, parts, kPartSeparator);
    }
    for (std::wstring const& line : positionLines) {
        // Every line ends with a line feed, the last included, so that texts of merged features
        // can simply be appended to each other.
        positions += line;
        positions += L'\n';
    }
}

// Returns one "name=values" part per attribute that has something to show. Position attributes
// give no part; their lines go to positionLines instead.
std::vector<std::wstring> FeatureDataModel::collectDefinitionParts(
    qrxsg::FeatureAttributes const& attributes, std::vector<std::wstring>& positionLines) const {
    std::vector<std::wstring> parts;
    // The display precision is read anew for every list.
    auto application =
        document ? documentSchema<qrx::SCApplication>(*document, kApplicationSchema) : nullptr;
    // Without the application schema there is no display precision, so neither parts nor position
    // lines are made. Every feature then has an empty definition and becomes unlisted.
    if (!application || attributes.empty())
        return parts;
    int const precision = application->displayPrecision;

    // Covers the whole list, not one attribute: a single non-zero number anywhere keeps all parts,
    // text ones included.
    bool nonZero = false;
    std::wstring attributeText;
    std::wstring valueText;
    for (qrxsg::FeatureAttribute const& attribute : attributes) {
        if (!isFeatureAttributeName(attribute.name))
            continue;
        // Positions leave the loop here without touching nonZero, so a list whose only numbers are
        // positions returns no parts.
        if (attribute.name == kPositionAttributeName) {
            appendPositionText(attribute, precision, positionLines);
            continue;
        }
        bool const angle = attribute.name == kAngleAttributeName;
        bool const textValued = isTextValuedAttributeName(attribute.name);
        // Two writers, because only real numbers take the display precision; the angle flag goes
        // to both.
        auto writeInteger = [angle](std::wstring& text, int value) {
            return appendElementText(text, value, angle);
        };
        auto writeReal = [angle, precision](std::wstring& text, double value) {
            return appendElementText(text, value, precision, angle);
        };

        attributeText.clear();
        for (qrxsg::FeatureValue const& value : attribute.values) {
            valueText.clear();
            // The case labels are variant indices and serve as the std::get arguments too, so
            // label and argument must name the same alternative.
            switch (value.index()) {
                case qrxsg::kTextValue:
                    // Text under an attribute that is not text-valued is ignored, and the same
                    // holds for text lists.
                    if (textValued)
                        valueText = std::get<qrxsg::kTextValue>(value);
                    break;
                case qrxsg::kTextListValue:
                    if (textValued) {
                        auto const& list = std::get<qrxsg::kTextListValue>(value);
                        size_t const n = listLength(list);
                        // Empty elements keep their separating space here, whereas number lists
                        // drop refused elements together with theirs.
                        for (size_t i = 0; i < n; ++i) {
                            if (i > 0)
                                valueText += L' ';
                            valueText += list.elements[i];
                        }
                    }
                    break;
                case qrxsg::kIntListValue:
                    if (appendNonZeroElements(valueText, std::get<qrxsg::kIntListValue>(value),
                                              writeInteger))
                        nonZero = true;
                    break;
                case qrxsg::kRealListValue:
                    if (appendNonZeroElements(valueText, std::get<qrxsg::kRealListValue>(value),
                                              writeReal))
                        nonZero = true;
                    break;
                default:
                    break;
            }
            // A value that yields no text must not leave a stray comma. Number lists 1 2, then 0
            // 0, then 3 give "1 2,3" when zeros are refused.
            if (valueText.empty())
                continue;
            if (!attributeText.empty())
                attributeText += L',';
            attributeText += valueText;
        }
        if (!attributeText.empty()) {
            std::wstring part = attribute.name;
            part += L'=';
            part += attributeText;
            parts.push_back(std::move(part));
        }
    }
    // A list without a non-zero number shows nothing, its text values included.
    if (!nonZero)
        parts.clear();
    return parts;
}

void FeatureDataModel::appendPositionText(qrxsg::FeatureAttribute const& attribute, int precision,
                                          std::vector<std::wstring>& positionLines) {
    static const wchar_t* const prefixes[] = {L"X=", L"Y=", L"Z="};
    // Each real list is one position and makes a line of its own.
    for (qrxsg::FeatureValue const& value : attribute.values) {
        // Gives null for any other kind of value, which is then skipped.
        auto const* list = std::get_if<qrxsg::kRealListValue>(&value);
        if (list == nullptr)
            continue;
        std::wstring line;
        bool nonZero = false;
        size_t const n = listLength(*list);
        for (size_t i = 0; i < n; ++i) {
            // Axis names are used only for exactly three numbers; a list of another length is
            // written as plain values between commas.
            if (n == 3)
                line += prefixes[i];
            // The answer only feeds nonZero. Nothing is cut back for a refused element, so it
            // keeps its axis prefix and comma and the other coordinates stay in place.
            if (appendElementText(line, list->elements[i], precision, false))
                nonZero = true;
            if (i + 1 < n)
                line += L',';
        }
        // A position with no non-zero coordinate, such as the origin, makes no line.
        if (nonZero)
            positionLines.push_back(std::move(line));
    }
}
