// exp, ln and pow in the full precision of long double, from its arithmetic alone: WebAssembly's
// C library computes expl, logl, log10l and powl in double, so that t^200 or exp(800) overflow
// there while the desktop's long double holds them.
#pragma once

namespace sigmora {

long double exp_lang(long double x);
long double ln_lang(long double x);
long double log10_lang(long double x);
long double pow_lang(long double x, long double y);

// The platform's expl, logl, log10l and powl where they hold long double's range (the
// desktop's x87), ours where they do not: a formula gets the same value in every face.
long double exp_formel(long double x);
long double ln_formel(long double x);
long double log10_formel(long double x);
long double pow_formel(long double x, long double y);

} // namespace sigmora
