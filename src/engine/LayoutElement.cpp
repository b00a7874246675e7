/*
 * Loads and stores the size overrides, where index 0 of each pair is the width and 1 the height.
 */
#include "engine/LayoutElement.h"

#include "engine/Fields.h"

namespace engine {

void LayoutElement::ReadFields(const FieldReader& fields) {
    fields.Read("ignoreLayout", ignoreLayout_);
    fields.Read("minWidth", min_[0]);
    fields.Read("minHeight", min_[1]);
    fields.Read("preferredWidth", preferred_[0]);
    fields.Read("preferredHeight", preferred_[1]);
    fields.Read("flexibleWidth", flexible_[0]);
    fields.Read("flexibleHeight", flexible_[1]);
    // The reads above fill the members directly, without the setters' ChangeLayoutInput, so the
    // change is reported here, once the new values are in place.
    LayoutInputChanged();
}

void LayoutElement::WriteFields(FieldWriter& fields) const {
    fields.Write("ignoreLayout", ignoreLayout_);
    fields.Write("minWidth", min_[0]);
    fields.Write("minHeight", min_[1]);
    fields.Write("preferredWidth", preferred_[0]);
    fields.Write("preferredHeight", preferred_[1]);
    fields.Write("flexibleWidth", flexible_[0]);
    fields.Write("flexibleHeight", flexible_[1]);
}

}  // namespace engine
