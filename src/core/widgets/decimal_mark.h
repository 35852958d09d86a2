#pragma once

#include "core/util/format.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/text/texts.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

/// Keeps the decimal mark of a price or a short amount on its label in the current language when the player
/// changes the language, whoever wrote the label's figures.
class DecimalMark : public Component {
public:
    static void Follow(Label& label) {
        if (!label.Owner().Find<DecimalMark>()) label.Owner().Add<DecimalMark>();
    }

private:
    void Update() override {
        if (m_revision == Texts::Revision()) return;
        m_revision = Texts::Revision();
        if (Label* label = Owner().Find<Label>()) {
            std::string text = Format::GetLocalDecimals(label->Text());
            if (text != label->Text()) label->SetText(std::move(text));
        }
    }

    int m_revision = -1;
};

} // namespace Quorvel::Casino
