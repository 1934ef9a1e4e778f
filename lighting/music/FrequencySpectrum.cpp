/*
 * Sizes the spectrum to a bin count, negatives giving none, and zeroes each bin on reset.
 */
#include "lighting/music/FrequencySpectrum.h"

FrequencySpectrum::FrequencySpectrum(int numPoints)
    : m_elements(static_cast<size_t>(numPoints > 0 ? numPoints : 0))
{
}

void FrequencySpectrum::reset()
{
    for (Element &e : m_elements)
        e = Element();
}
