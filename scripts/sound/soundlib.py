"""Shared steps of the sound generators: levels, seamless loops and encoding to Ogg Vorbis."""
import os
import subprocess
import tempfile

import numpy as np
from scipy import signal
from scipy.io import wavfile

RATE = 44100
PEAK_LIMIT_DB = -1.5  # headroom for the encoder's overshoot


def db(x):
    return 20 * np.log10(max(float(x), 1e-9))


def speaker_weighted(x):
    """What a phone's small speaker gives back: little below 200 Hz."""
    sos = signal.butter(2, 200, "highpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x, axis=0)


def loudness_db(x, window=0.4, weighted=False):
    """Level of the loudest stretch of `window` seconds (RMS, dBFS): how loud a sound feels. Effects are
    weighted as a phone's speaker plays them, so that a low boom is not quiet where most players hear it."""
    mono = x if x.ndim == 1 else x.mean(axis=1)
    if weighted:
        mono = speaker_weighted(mono)
    n = min(len(mono), int(window * RATE))
    sums = np.concatenate([[0.0], np.cumsum(mono ** 2)])
    power = (sums[n:] - sums[:-n]) / n
    return 10 * np.log10(max(float(power.max()), 1e-18))


def soft_limit(x, ceiling_db=PEAK_LIMIT_DB):
    """Rounds off the few peaks above the ceiling instead of clipping them."""
    ceiling = 10 ** (ceiling_db / 20)
    knee = 0.8 * ceiling
    y = x.copy()
    over = np.abs(y) > knee
    excess = (np.abs(y[over]) - knee) / (ceiling - knee)
    y[over] = np.sign(y[over]) * (knee + (ceiling - knee) * np.tanh(excess))
    return y


def level(x, target_db, window=0.4, weighted=False):
    """Scales a sound to the target loudness and keeps every peak under the ceiling."""
    x = x * 10 ** ((target_db - loudness_db(x, window, weighted)) / 20)
    return soft_limit(x)


def fade(x, fade_in=0.002, fade_out=0.01):
    """Short ramps at both ends, so that no sound starts or stops with a click."""
    x = x.copy()
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    if a:
        x[:a] *= np.linspace(0, 1, a)[:, None] if x.ndim > 1 else np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)[:, None] if x.ndim > 1 else np.linspace(1, 0, b)
    return x


def loop_from_cycles(x, start, length, crossfade=0.03):
    """One seamless cycle out of a render of several identical ones: the cycle from `start`, whose end is
    blended into what came just before the start, so that the wrap continues the sound."""
    n = int(crossfade * RATE)
    cycle = x[start:start + length].copy()
    lead_in = x[start - n:start]
    ramp = np.linspace(0, 1, n)
    ramp = ramp[:, None] if x.ndim > 1 else ramp
    cycle[-n:] = cycle[-n:] * (1 - ramp) + lead_in * ramp
    return cycle


def seam_jump(x):
    """The step across the loop's wrap, against the clip's typical step between neighbouring samples."""
    mono = x if x.ndim == 1 else x.mean(axis=1)
    steps = np.abs(np.diff(mono))
    return float(abs(mono[0] - mono[-1])), float(np.percentile(steps, 99.9))


def decoded_peak(path):
    raw = subprocess.run(["ffmpeg", "-loglevel", "error", "-i", path, "-f", "f32le", "-"], check=True,
                         capture_output=True).stdout
    return float(np.abs(np.frombuffer(raw, dtype=np.float32)).max())


def write_ogg(x, path, quality):
    """Encodes float samples (mono or n x 2) to Ogg Vorbis at 44.1 kHz. The encoder can overshoot sharp peaks,
    so the file is decoded again and, should a peak pass the ceiling, encoded anew a little quieter."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    ceiling = 10 ** (-1.0 / 20)
    for _ in range(4):
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "sound.wav")
            wavfile.write(wav, RATE, (np.clip(x, -1, 1) * 32767).astype(np.int16))
            subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", wav, "-c:a", "libvorbis", "-q:a",
                            str(quality), "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a",
                            "+bitexact", path], check=True)
        peak = decoded_peak(path)
        if peak <= ceiling:
            return x
        x = x * (ceiling / peak) * 0.97
    raise RuntimeError(f"{path}: the encoded peak stays above the ceiling")


def report(name, x, loop=False, window=0.4, weighted=False):
    line = f"{name:40s} {len(x) / RATE:6.2f} s  loud {loudness_db(x, window, weighted):6.1f} dB  peak {db(np.abs(x).max()):5.1f} dB"
    if loop:
        jump, typical = seam_jump(x)
        line += f"  seam {jump:.4f} (typical step {typical:.4f})"
    print(line)
