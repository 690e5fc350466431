/*
 * Ties each editor setting to its entry name; the same list serves reading and writing, so
 * renaming an entry orphans stored values.
 */
#include "playerdata/EditorSettings.h"

void EditorSettings::Describe(RecordFields& t) {
  t.Text("cursor", &cursor);
  t.Text("bit", &bit);
  t.Text("bit_group", &bit_group);
  t.Text("section", &section);
  t.Bool("triggers", &triggers);
  t.Text("unit", &unit);
  t.Text("unit_section", &unit_section);
  t.Number("light", &light);
  t.Text("d_ser", &d_ser);
  t.Text("u_ser", &u_ser);
}
