#pragma once

#include "text/knownsettings.h"

namespace orv {

// Every setting the settings windows edit, gathered once from each window's own tables:
// applying steps to other scripts and deriving steps from two files touch these and nothing
// else.
const KnownSettings& allKnownSettings();

} // namespace orv
