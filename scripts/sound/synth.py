"""Building blocks of the sound effects: oscillators, envelopes, filters, plucked strings, bells, drums,
noise sweeps and a small formant voice. Every function returns mono float samples at soundlib.RATE."""
import numpy as np
from scipy import signal

from soundlib import RATE

rng = np.random.default_rng(7)


def reseed(seed):
    """Each effect draws its own noise, so that making one effect alone gives the same file."""
    global rng
    rng = np.random.default_rng(seed)


def seconds(d):
    return np.arange(int(d * RATE)) / RATE


def noise(d):
    return rng.standard_normal(int(d * RATE))


def decay(d, tau, attack=0.002):
    """Exponential decay with a short linear attack."""
    t = seconds(d)
    env = np.exp(-t / tau)
    a = max(1, int(attack * RATE))
    env[:a] *= np.linspace(0, 1, a)
    return env


def adsr(d, a, dcy, s, r):
    n = int(d * RATE)
    pts = [0, int(a * RATE), int((a + dcy) * RATE), max(int((a + dcy) * RATE) + 1, n - int(r * RATE)), n]
    return np.interp(np.arange(n), pts, [0, 1, s, s, 0])


def tone(freq, d, shape="sine"):
    """An oscillator; freq is a number or an array of Hz per sample (sweeps)."""
    n = int(d * RATE)
    f = np.full(n, float(freq)) if np.isscalar(freq) else np.asarray(freq)[:n]
    phase = 2 * np.pi * np.cumsum(f) / RATE
    if shape == "sine":
        return np.sin(phase)
    if shape == "triangle":
        return 2 / np.pi * np.arcsin(np.sin(phase))
    # a soft sawtooth: a few harmonics, so that sweeps do not alias
    return sum(np.sin(k * phase) / k for k in range(1, 8)) * 0.6


def sweep(f0, f1, d, curve=1.0):
    """Hz per sample moving from f0 to f1; curve > 1 lingers near f0, < 1 near f1."""
    u = np.linspace(0, 1, int(d * RATE)) ** curve
    return f0 * (f1 / f0) ** u


def bandpass(x, lo, hi, order=2):
    sos = signal.butter(order, [lo, min(hi, RATE / 2 - 100)], "bandpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x)


def lowpass(x, f, order=2):
    return signal.sosfilt(signal.butter(order, f, "lowpass", fs=RATE, output="sos"), x)


def highpass(x, f, order=2):
    return signal.sosfilt(signal.butter(order, f, "highpass", fs=RATE, output="sos"), x)


def moving_band(x, centres, q=4.0):
    """Noise (or anything) through a band-pass whose centre follows an array of Hz: whooshes and swishes."""
    y = np.zeros_like(x)
    low = band = 0.0
    for i in range(len(x)):
        f = 2 * np.sin(np.pi * min(centres[i], RATE / 6) / RATE)
        low += f * band
        high = x[i] - low - band / q
        band += f * high
        y[i] = band
    return y


def pluck(freq, d, bright=0.5, damping=0.996):
    """A plucked string (Karplus-Strong): harp, sitar and koto-like taps."""
    n, period = int(d * RATE), max(2, int(RATE / freq))
    buf = lowpass(rng.uniform(-1, 1, period), 800 + 9000 * bright, 1)
    out = np.empty(n)
    for i in range(n):
        out[i] = buf[i % period]
        buf[i % period] = damping * 0.5 * (buf[i % period] + buf[(i + 1) % period])
    return out * decay(d, d / 2.5, 0.001)


def bell(freq, d, partials=((1, 1, 1), (2.0, .6, .6), (2.76, .4, .45), (5.4, .25, .3), (8.9, .12, .2)), tau=1.0):
    """Inharmonic partials (ratio, gain, share of the decay time): temple bells, chimes, gongs."""
    t = seconds(d)
    x = sum(g * np.sin(2 * np.pi * freq * r * t + r) * np.exp(-t / (tau * s)) for r, g, s in partials)
    return x * decay(d, 10, 0.001)


def membrane(freq, d, drop=1.6, tau=0.15, click=0.3):
    """A hand drum: a sine whose pitch falls quickly, with a little skin noise at the stroke."""
    f = freq * (1 + (drop - 1) * np.exp(-seconds(d) / 0.03))
    body = tone(f, d) * decay(d, tau)
    skin = bandpass(noise(d), 800, 5000) * decay(d, 0.012) * click
    return body + skin


def knock(freq, d=0.12, modes=(1, 2.57, 4.1), tau=0.035):
    """Wood struck: a few short modes and a click."""
    t = seconds(d)
    x = sum(np.sin(2 * np.pi * freq * m * t) * np.exp(-t / (tau / (1 + i * .5))) / (1 + i) for i, m in enumerate(modes))
    return x + bandpass(noise(d), 2000, 9000) * decay(d, 0.004) * 0.4


def thump(freq=60, d=0.4, tau=0.12):
    """A low thud: falling sine, felt more than heard."""
    return tone(sweep(freq * 2.2, freq, d, 0.3), d) * decay(d, tau, 0.001)


def burst(d, lo, hi, tau):
    """A burst of band-limited noise: impacts, cracks, breaths."""
    return bandpass(noise(d), lo, hi) * decay(d, tau, 0.001)


def room(x, size=0.25, mix=0.18):
    """A small room's echo, so that dry sounds sit in one space."""
    ir = noise(size) * np.exp(-seconds(size) / (size / 5))
    ir = lowpass(ir, 5000)
    out = np.concatenate([x, np.zeros(len(ir))])
    wet = np.zeros(len(out))
    conv = signal.fftconvolve(x, ir)
    wet[: len(conv)] = conv[: len(out)]
    wet = wet / (np.abs(wet).max() + 1e-9) * np.abs(x).max()
    return out + mix * wet[: len(out)]


def mix(*parts):
    """parts: (start seconds, samples[, gain]); returns their sum."""
    end = max(int(p[0] * RATE) + len(p[1]) for p in parts)
    out = np.zeros(end)
    for p in parts:
        s = int(p[0] * RATE)
        out[s:s + len(p[1])] += p[1] * (p[2] if len(p) > 2 else 1.0)
    return out


VOWELS = {  # formant centres (Hz) and widths for a small voice
    "a": ((800, 80), (1200, 90), (2600, 120)),
    "e": ((480, 70), (1900, 100), (2600, 120)),
    "i": ((300, 50), (2300, 100), (3000, 140)),
    "o": ((500, 70), (850, 80), (2500, 120)),
    "u": ((330, 50), (750, 70), (2400, 110)),
    "ee": ((270, 50), (2500, 120), (3200, 150)),
}


def formants(source, vowel, shift=1.0):
    out = np.zeros_like(source)
    for i, (f, bw) in enumerate(VOWELS[vowel]):
        f *= shift
        b, a = signal.iirpeak(f, f / bw, fs=RATE)
        out += signal.lfilter(b, a, source) / (1 + i * 0.6)
    return out


def unit(x):
    return x / (np.sqrt(np.mean(x ** 2)) + 1e-12)


def voice(pitch, d, vowel="a", breath=0.15, shift=1.0, vibrato=0.0, rough=0.0):
    """A voiced syllable: a glottal buzz along a pitch array (or number) through a vowel's formants, with
    breath through the same formants at `breath` times the voice's level."""
    n = int(d * RATE)
    p = np.full(n, float(pitch)) if np.isscalar(pitch) else np.asarray(pitch)[:n]
    t = seconds(d)
    p = p * (1 + vibrato * np.sin(2 * np.pi * 5.5 * t) + 0.004 * lowpass(noise(d), 30) * 20)
    if rough:
        p = p * (1 + rough * lowpass(noise(d), 40))
    buzz = lowpass(tone(p, d, "saw"), 4000)
    voiced = unit(formants(buzz, vowel, shift))
    air = unit(formants(highpass(noise(d), 600), vowel, shift))
    return voiced + breath * air


def aspirate(d, vowel="a", shift=1.0):
    """The breathy "h" before a vowel: noise shaped by the vowel about to sound."""
    return unit(formants(noise(d), vowel, shift))
