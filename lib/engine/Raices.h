// Bisection root finder for a function of one Float variable, with a tolerance on the
// bracket and an iteration limit.
#pragma once

#include "platform/checked.h"

// Bisection of f on [a, b] (swapped when b < a). x is the midpoint of the final bracket for
// every outcome and fx = f(x); iter counts the halvings; ok is true only when the bracket
// shrank to tol. No sign change at the ends means no halving. maxIter <= 0 sets no limit.
void Biseccion(Float (*f)(Float), Float a, Float b, Float tol, Integer maxIter, Float& x,
               Float& fx, Integer& iter, bool& ok);
