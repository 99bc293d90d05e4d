"""A real sound server for the tests that listen: PulseAudio with a null sink, in a private
runtime folder, and a recorder on the sink's monitor whose recording is read while it grows.

A program reaches this server, and no other, through the environment of `env`: its runtime
folder (XDG_RUNTIME_DIR) and its socket (PULSE_SERVER). Wine's server must start after it, with
the same environment.
"""
import os
import shutil
import struct
import subprocess
import tempfile

from xdisplay import stop, wait_until

RATE = 44100
CHANNELS = 2  # the monitor records stereo 16-bit
FRAME_BYTES = 2 * CHANNELS


class SoundServer:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="vitrino-sound-")
        socket = os.path.join(self.folder, "pulse", "native")
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.folder, PULSE_SERVER=f"unix:{socket}")
        self.log = open(os.path.join(self.folder, "pulseaudio.log"), "w")
        # No cookie: the socket lies in a folder only this user can enter.
        self.daemon = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
             "--load=module-native-protocol-unix auth-anonymous=1",
             "--load=module-null-sink sink_name=null rate=44100", "--load=module-always-sink"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        try:
            wait_until(lambda: self.pactl("info").returncode == 0, what="PulseAudio to answer")
            self.pactl("set-default-sink", "null")
        except BaseException:
            self.close()
            raise

    def pactl(self, *args):
        return subprocess.run(["pactl", *args], env=self.env, capture_output=True, text=True, timeout=10)

    def close(self):
        stop(self.daemon)
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class Recording:
    """What the null sink plays from now on, read as it grows."""

    def __init__(self, server, name="recording.wav", latency_ms=None):
        """latency_ms asks the server to hand the samples over that soon after they are played,
        for a measurement of when they were played."""
        self.path = os.path.join(server.folder, name)
        latency = [f"--latency-msec={latency_ms}"] if latency_ms else []
        self.process = subprocess.Popen(["parec", "-d", "null.monitor", "--file-format=wav", "--rate", str(RATE),
                                         "--channels", str(CHANNELS), "--format=s16le", *latency, self.path],
                                        env=server.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The monitor streams silence too: once samples come, the recorder is listening.
        wait_until(lambda: self.seconds() > 0.1, what="the recorder to start")

    def samples(self):
        """The left channel's samples so far."""
        try:
            with open(self.path, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return []
        start = data.find(b"data")
        if start < 0:
            return []
        body = data[start + 8:]
        frames = len(body) // FRAME_BYTES
        return struct.unpack(f"<{frames * CHANNELS}h", body[:frames * FRAME_BYTES])[::CHANNELS]

    def seconds(self):
        return len(self.samples()) / RATE

    def wait_for_seconds(self, seconds, timeout=10.0):
        """Until the recording has grown to this length: whatever was played before that
        moment of the recording is in it."""
        wait_until(lambda: self.seconds() >= seconds, timeout=timeout, what=f"{seconds:.1f} s of recording")

    def clicks(self, threshold=300, gap_seconds=0.15):
        """The sounds heard: (start in seconds, peak amplitude) of each, a sound ending where
        the recording has stayed below the threshold for the gap."""
        found = []
        last = None
        for n, value in enumerate(self.samples()):
            if abs(value) > threshold:
                if last is None or n - last > gap_seconds * RATE:
                    found.append([n / RATE, 0])
                found[-1][1] = max(found[-1][1], abs(value))
                last = n
        return [tuple(c) for c in found]

    def close(self):
        stop(self.process)
