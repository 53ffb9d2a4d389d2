#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <qrx/IDocument.h>
#include <qrxsg/SCFeatures.h>

#include "ComponentRows.h"
#include "FeatureRow.h"

// The feature browser's table of texts, read once from the document's feature schema: for
// each component, one row per listed feature, like features of a component merged into one.
// It holds copies of texts only; the one change it makes to the schema is the `listed` flag
// of features that have nothing to show.
class FeatureDataModel {
  public:
    explicit FeatureDataModel(std::shared_ptr<qrx::IDocument> const& document);
    ~FeatureDataModel();
    FeatureDataModel(FeatureDataModel const&) = delete;
    FeatureDataModel& operator=(FeatureDataModel const&) = delete;

    // Fills the model from the document's feature schema; without one the model stays empty.
    void populate();

    // Appends copies of the rows of the component of that name, in their order; nothing when
    // the model holds no such component.
    void getComponentRows(std::wstring const& componentName, std::vector<FeatureRow>& rows) const;

    // Turns one component entry into its rows.
    void buildComponentRows(qrxsg::ComponentFeatures const& component, ComponentRows& rows) const;

    // Appends the feature's definition text (empty: nothing to show) and its positions text
    // (one line per position, each ending with a line feed).
    void buildFeatureTexts(std::shared_ptr<qrxsg::FeatureRecord> const& record,
                           std::wstring& definition, std::wstring& positions) const;

    // The definition parts of one attribute list, name=value each; appends the list's
    // position lines.
    std::vector<std::wstring> collectDefinitionParts(
        qrxsg::FeatureAttributes const& attributes, std::vector<std::wstring>& positionLines) const;

    // Appends the position line of a "Position" attribute when a coordinate is not zero.
    static void appendPositionText(qrxsg::FeatureAttribute const& attribute, int precision,
                                   std::vector<std::wstring>& positionLines);

    std::shared_ptr<qrx::IDocument> document;
    std::map<std::wstring, ComponentRows> rowsByComponent;
};

// The type text of a feature kind: "Extrude", "Revolve", "Hole", "Chamfer", "Fillet", empty
// for any other kind.
std::wstring const& featureTypeText(int kind);
