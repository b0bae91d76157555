#include "platform/base/Memory.h"

#include <malloc.h>

void returnFreedMemory()
{
    malloc_trim(0);
}
