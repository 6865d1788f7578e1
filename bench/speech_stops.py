"""How long speech-dispatcher takes to stop a screen reader's words that have just started and begin
the reader's text in their place, with one output module: run by hand, with the system's Python,
which holds speech-dispatcher's own client library:

    /usr/bin/python3 bench/speech_stops.py espeak-ng|generic [ROUNDS]

A speech-dispatcher of its own (a socket in a temporary folder, no sound: libao's null device)
speaks through the module named: espeak-ng, or a generic module whose voice takes two seconds a
text, as the voices of bench/speech_latency.sh and the speech tests under X do. In each round a
client at message priority, as Orca speaks, says a key's name; a few milliseconds later a second
client does what the reader does for a text of the program with nothing of its own being spoken
(src/reader/speech_service.cpp): it says its text at important priority, for which the service
stops the first client's words. Printed: the time the reader's command took, how often it was
held for over a second, and the time until the service reported the text begun (or that it never
began); the reader sends a stop that was lost again, which this does not.
"""

import os
import random
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import speechd

MODULES = {
    "espeak-ng": 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n',
    "generic": 'AddModule "timed" "sd_generic" "timed.conf"\nDefaultModule timed\n',
}
GENERIC_VOICE = (r"""GenericExecuteSynth "printf %s \'$DATA\' >/dev/null; sleep 2"
GenericLanguage "ja" "ja" "utf-8"
AddVoice "ja" "MALE1" "ja"
DefaultVoice "ja"
GenericMaxChunkLength 100000
""" + 'GenericDelimiters "\a"\n')


def start_service(folder, module):
    os.makedirs(f"{folder}/conf/modules")
    with open(f"{folder}/conf/speechd.conf", "w") as conf:
        conf.write(MODULES[module] + 'DefaultLanguage "ja"\nAudioOutputMethod "libao"\n')
    with open(f"{folder}/conf/modules/timed.conf", "w") as conf:
        conf.write(GENERIC_VOICE)
    with open(f"{folder}/.libao", "w") as libao:
        libao.write("default_driver=null\n")
    socket = f"{folder}/speechd.sock"
    service = subprocess.Popen(
        ["speech-dispatcher", "-s", "-t", "0", "-C", f"{folder}/conf", "-L", folder,
         "-c", "unix_socket", "-S", socket],
        env=dict(os.environ, HOME=folder), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(socket):
            return service, f"unix_socket:{socket}"
        time.sleep(0.1)
    service.kill()
    sys.exit("speech-dispatcher did not start")


def rounds(address, count):
    screen_reader = speechd.SSIPClient("Orca", component="default", address=address)
    screen_reader.set_priority(speechd.Priority.MESSAGE)
    screen_reader.set_language("ja")
    reader = speechd.SSIPClient("zobperna-reader", component="speech", address=address)
    reader.set_language("ja")
    reader.set_priority(speechd.Priority.IMPORTANT)
    commands, begun, unbegun = [], [], 0
    random.seed(1)
    for _ in range(count):
        screen_reader.speak("タブ")
        time.sleep(random.random() * 0.01)
        began = threading.Event()
        start = time.time()
        reader.speak("プログラムの文", callback=lambda *_args, **_marks: began.set(),
                     event_types=(speechd.CallbackType.BEGIN,))
        commands.append(time.time() - start)
        if began.wait(10):
            begun.append(time.time() - start)
        else:
            unbegun += 1
        time.sleep(0.2)
        reader._conn.send_command("CANCEL", "all")
        time.sleep(0.3)
    screen_reader.close()
    reader.close()
    return commands, begun, unbegun


def milliseconds(values):
    return f"median {statistics.median(values) * 1000:.0f} ms, longest {max(values) * 1000:.0f} ms"


def main(module, count):
    with tempfile.TemporaryDirectory() as folder:
        service, address = start_service(folder, module)
        try:
            commands, begun, unbegun = rounds(address, count)
        finally:
            service.terminate()
            service.wait()
    print(f"{module}, {count} rounds: the reader's commands {milliseconds(commands)}, "
          f"held over 1 s {sum(1 for c in commands if c > 1)} times; its text begun "
          f"{milliseconds(begun) if begun else 'never'}; never begun {unbegun} times")


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in MODULES:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 40)
