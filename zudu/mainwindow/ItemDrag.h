#pragma once

#include "zudu/common/ItemDrag.h"
