#include "platform/FFTRealWrapper.h"

#include <fftw3.h>

#include <cstring>
#include <mutex>

namespace {
// FFTW's planner keeps global state; only execution is thread-safe.
std::mutex &plannerMutex()
{
    static std::mutex mutex;
    return mutex;
}
}

struct FFTRealWrapper::Plan
{
    float *in = nullptr;
    float *out = nullptr;
    fftwf_plan plan = nullptr;
};

FFTRealWrapper::FFTRealWrapper() : m_plan(new Plan)
{
}

void FFTRealWrapper::makePlan()
{
    // Planned at the first transform, not when the analyser is made: planning
    // walks all of FFTW's codelets, about 2 MiB of library pages that a
    // session without the music effect never needs.
    std::lock_guard<std::mutex> lock(plannerMutex());
    m_plan->in = fftwf_alloc_real(Points);
    m_plan->out = fftwf_alloc_real(Points);
    // Estimated, not measured: measuring would spend seconds and overwrite
    // the buffers.
    m_plan->plan = fftwf_plan_r2r_1d(Points, m_plan->in, m_plan->out, FFTW_R2HC, FFTW_ESTIMATE);
}

FFTRealWrapper::~FFTRealWrapper()
{
    std::lock_guard<std::mutex> lock(plannerMutex());
    if (m_plan->plan)
        fftwf_destroy_plan(m_plan->plan);
    fftwf_free(m_plan->in);
    fftwf_free(m_plan->out);
    delete m_plan;
}

void FFTRealWrapper::calculateFFT(float *output, const float *input)
{
    if (!m_plan->plan)
        makePlan();
    std::memcpy(m_plan->in, input, sizeof(float) * Points);
    fftwf_execute(m_plan->plan);
    // Half-complex order is r0..r(n/2) then i(n/2-1)..i1; the imaginary parts
    // are turned round so that bin k sits at n/2 + k.
    const float *hc = m_plan->out;
    constexpr int half = Points / 2;
    std::memcpy(output, hc, sizeof(float) * (half + 1));
    for (int k = 1; k < half; ++k)
        output[half + k] = hc[Points - k];
}
