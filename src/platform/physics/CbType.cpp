/*
 * Ids count up from 1, so no made type equals the null type's 0.
 */
#include "platform/physics/CbType.h"

CbType CbType::Make() {
  static uint64_t next = 0;
  return CbType(++next);
}
