/*
 * Disposing needs the request, an atlas and its callback together.
 */
#include "sys/GpuStage.h"

void GpuStage::Clean(bool dispose_atlas_too) {
  RemoveChildren();
  if (dispose_atlas_too && atlas && dispose_atlas) dispose_atlas();
}
