/*
 * Forwards both readings to Timex, so its test clock applies here too.
 */
#include "sys/Time.h"

#include "sys/Timex.h"

int64_t Time::SecondsUnitTimeStamp() { return Timex::UnixTimeInSeconds(); }
double Time::MilisecondsUnitTimeStamp() { return Timex::UnixTimeMs(); }
