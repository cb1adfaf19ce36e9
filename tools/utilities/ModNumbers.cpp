/*
 * Reduces a copy of the fraction in repeated passes, leaving the numerator and denominator fields
 * as they were set.
 */
#include "tools/utilities/ModNumbers.h"

#include "engine/object/TypeInfo.h"

void ModNumbers::Reflect(engine::TypeInfo& t) {
  t.Field("numerator", &ModNumbers::numerator);
  t.Field("denominator", &ModNumbers::denominator);
  t.Field("maxModNumber", &ModNumbers::maxModNumber);
  t.Method("CaculeteFraction", &ModNumbers::CaculeteFraction);
}

int ModNumbers::GetMaxMod(int& a, int& b, int countLenght) {
  for (int n = countLenght; n >= 1; --n) {
    if (a % n == 0 && b % n == 0) {
      a /= n;
      b /= n;
      return n;
    }
  }
  return 1;
}

void ModNumbers::CaculeteFraction() {
  resultNumerator = numerator;
  resultDenominator = denominator;
  // Every candidate divides 0 and 0 and nothing changes them: 0/0 stays as it is.
  if (maxModNumber < 1 || (resultNumerator == 0 && resultDenominator == 0)) return;
  // One pass is not enough when the common factor exceeds the limit: 12/18 with a limit of 4 is
  // divided by 3 to 4/6, then by 2 to 2/3.
  while (GetMaxMod(resultNumerator, resultDenominator, maxModNumber) != 1) {
  }
}
