/*
 * Lists the operand digits of two long-division levels for an Inspector, each under its member's
 * own name, then calls the LongDivisionSteps version for the slots, groups and copies that both
 * levels share.
 */
#include "columns/divide_6_handler.h"
#include "columns/divide_7_handler.h"

namespace sprout {

void Divide6Handler::Inspect(Inspector& in) {
  Field(in, "divisor_0", divisor_0);
  Field(in, "divisor_1", divisor_1);
  Field(in, "dividend_3", dividend_3);
  Field(in, "dividend_2", dividend_2);
  Field(in, "dividend_1", dividend_1);
  Field(in, "dividend_0", dividend_0);
  LongDivisionSteps::Inspect(in);
}

void Divide7Handler::Inspect(Inspector& in) {
  Field(in, "divisor", divisor);
  Field(in, "dividend_2", dividend_2);
  Field(in, "dividend_1", dividend_1);
  Field(in, "dividend_0", dividend_0);
  LongDivisionSteps::Inspect(in);
}

}  // namespace sprout
