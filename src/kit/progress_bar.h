#pragma once

#include "kit/elements.h"

namespace Quorvel::Casino {

/// A groove that fills from the left.
class ProgressBar : public Component {
public:
    WIRED(Image, fill);

    float Share() const { return m_share; }
    void SetShare(float share);

private:
    float m_share = 0;
};

} // namespace Quorvel::Casino
