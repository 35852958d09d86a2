#pragma once

#include "core/services/singleton.h"

namespace Quorvel::Casino {

class EffectManager : public Singleton<EffectManager> {};

} // namespace Quorvel::Casino
