#pragma once

// The project's own assertion, for promises of the code (never for outside data, which is refused and
// logged where it is read). With GW_CHECKS, set in every build but a release one, a broken promise prints
// its text and stops the program, so a test that breaks one fails; a release build logs it once per text
// and the caller goes on with its fallback.
#define GW_CHECK(condition, text)                                     \
  do {                                                                \
    if (!(condition)) CheckFailed(text, __FILE__, __LINE__);          \
  } while (false)

// Reports a broken promise (see GW_CHECK); returns only in a release build.
void CheckFailed(const char* text, const char* file, int line);
