"""The Debian packages that the sound tools need. Playing, building and testing the game need none of them."""

import subprocess
import sys

NUMERICS = ["python3-numpy", "python3-scipy"]
MAKING = [*NUMERICS, "festival", "festvox-us-slt-hts", "htsengine",
          "abcmidi", "fluidsynth", "fluid-soundfont-gm", "lame"]
CHECKING = [*NUMERICS, "python3-pil", "libsdl2-mixer-2.0-0", "pocketsphinx", "pocketsphinx-en-us"]


def require(packages):
    """Ends the program with the command that installs whatever is missing."""
    def installed(package):
        query = ["dpkg-query", "--show", "--showformat=${db:Status-Status}", package]
        return subprocess.run(query, capture_output=True, check=False).stdout.startswith(b"installed")

    missing = [package for package in packages if not installed(package)]
    if missing:
        sys.exit(f"First run: sudo apt-get install {' '.join(missing)}")
