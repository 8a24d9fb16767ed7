#!/usr/bin/env python3
"""Draws the ten pictures of the control-code documents as SVG, in English and Chinese.

Run it after changing a picture; it rewrites pictures/en/*.svg and pictures/zh/*.svg. The
pictures are plain shapes and text, so the image plugin of Qt SVG draws them as they are.
"""
from pathlib import Path
from xml.sax.saxutils import escape

WIDTH = 630
FONT = "DejaVu Sans"
MONO = "DejaVu Sans Mono"
INK = "#1d2733"
MUTED = "#5b6673"
TO_DEVICE = "#2f6fb3"    # controller to device
TO_CONTROLLER = "#2e8b57"  # device to controller
FILL = {"head": "#dce8f5", "addr": "#e9e2f5", "code": "#fbe3c8", "data": "#e0f0e3", "tail": "#dce8f5",
        "check": "#f8d7d7", "plain": "#f1f3f5", "in": "#e9e2f5", "out": "#fbe3c8"}


class Picture:
    def __init__(self, height):
        self.height = height
        self.items = []

    def rect(self, x, y, w, h, fill, stroke="#8a96a3", rx=4):
        self.items.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
                          f'stroke="{stroke}" stroke-width="1"/>')

    def text(self, x, y, s, size=11, anchor="middle", colour=INK, bold=False, mono=False):
        weight = ' font-weight="bold"' if bold else ""
        family = MONO if mono else FONT
        self.items.append(f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" fill="{colour}" '
                          f'text-anchor="{anchor}"{weight}>{escape(s)}</text>')

    def line(self, x1, y1, x2, y2, colour=INK, width=1.5, dash=False):
        d = ' stroke-dasharray="4,3"' if dash else ""
        self.items.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" '
                          f'stroke-width="{width}"{d}/>')

    def polyline(self, points, colour=INK, width=2):
        p = " ".join(f"{x},{y}" for x, y in points)
        self.items.append(f'<polyline points="{p}" fill="none" stroke="{colour}" stroke-width="{width}"/>')

    def arrow(self, x1, y1, x2, y2, colour=INK, dash=False):
        self.line(x1, y1, x2, y2, colour, 1.5, dash)
        # Head: a small triangle pointing from (x1, y1) towards (x2, y2).
        import math
        a = math.atan2(y2 - y1, x2 - x1)
        s = 7
        p1 = (x2 - s * math.cos(a - 0.4), y2 - s * math.sin(a - 0.4))
        p2 = (x2 - s * math.cos(a + 0.4), y2 - s * math.sin(a + 0.4))
        self.items.append(f'<polygon points="{x2},{y2} {p1[0]:.1f},{p1[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}" '
                          f'fill="{colour}"/>')

    def box(self, x, y, w, h, top, bottom=None, kind="plain", mono_top=True):
        self.rect(x, y, w, h, FILL[kind])
        if bottom is None:
            self.text(x + w / 2, y + h / 2 + 4, top, 12, mono=mono_top, bold=True)
        else:
            self.text(x + w / 2, y + h / 2 - 3, top, 12, mono=mono_top, bold=True)
            self.text(x + w / 2, y + h / 2 + 12, bottom, 9.5, colour=MUTED)

    def svg(self):
        body = "\n  ".join(self.items)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{self.height}" '
                f'viewBox="0 0 {WIDTH} {self.height}">\n  '
                f'<rect x="0" y="0" width="{WIDTH}" height="{self.height}" fill="#ffffff"/>\n  {body}\n</svg>\n')


def flow(p, y, steps, left=12, gap=26, height=44):
    """Boxes left to right joined by arrows; each step is (top, bottom, direction)."""
    width = (WIDTH - 2 * left - gap * (len(steps) - 1)) / len(steps)
    x = left
    for i, (top, bottom, direction) in enumerate(steps):
        kind = "addr" if direction == "in" else ("out" if direction == "out" else "plain")
        colour = TO_DEVICE if direction == "out" else TO_CONTROLLER
        p.rect(x, y, width, height, FILL["plain"], colour)
        p.text(x + width / 2, y + 18, top, 11.5, mono=True, bold=True, colour=colour)
        p.text(x + width / 2, y + 34, bottom, 9.5, colour=MUTED)
        if i + 1 < len(steps):
            p.arrow(x + width + 2, y + height / 2, x + width + gap - 2, y + height / 2, MUTED)
        x += width + gap


def legend(p, y, t):
    p.line(14, y, 34, y, TO_DEVICE, 3)
    p.text(40, y + 4, t["to_device"], 10, "start", MUTED)
    p.line(330, y, 350, y, TO_CONTROLLER, 3)
    p.text(356, y + 4, t["to_controller"], 10, "start", MUTED)


def uart(t):
    p = Picture(112)
    x0, w, hi, lo = 40, 50, 30, 62
    labels = [t["start"]] + [f"D{i}" for i in range(8)] + [t["stop"]]
    # An example byte, 0x12, sent lowest bit first.
    bits = [0] + [(0x12 >> i) & 1 for i in range(8)] + [1]
    points = [(10, hi), (x0, hi)]
    for i, b in enumerate(bits):
        y = hi if b else lo
        points += [(x0 + i * w, y), (x0 + (i + 1) * w, y)]
    points += [(x0 + 10 * w + 40, hi)]
    p.polyline(points, TO_DEVICE)
    for i, label in enumerate(labels):
        p.line(x0 + i * w, 20, x0 + i * w, 72, "#c9d0d8", 1, True)
        p.text(x0 + i * w + w / 2, 88, label, 10, colour=MUTED)
    p.line(x0 + 10 * w, 20, x0 + 10 * w, 72, "#c9d0d8", 1, True)
    p.text(12, 14, t["idle"], 9.5, "start", MUTED)
    p.text(x0 + 5 * w, 14, t["byte"], 10, colour=INK, bold=True)
    p.text(WIDTH / 2, 106, t["bit_time"], 10, colour=MUTED)
    return p


def frame(t):
    p = Picture(128)
    cells = [("10 02", t["start_bytes"], "0-1", "head", 76), ("00", "00", "2", "addr", 44),
             ("ID", t["address"], "3", "addr", 54), ("N+1", t["length"], "4", "code", 54),
             (t["code_short"], t["code"], "5", "code", 62), (t["payload_short"], t["payload"], "6 … 5+N", "data", 132),
             ("10 03", t["end_bytes"], "6+N, 7+N", "tail", 76), ("XOR", t["check"], "8+N", "check", 62)]
    x = (WIDTH - sum(c[4] for c in cells)) / 2
    p.text(x - 4, 20, t["offset"], 9.5, "end", MUTED)
    for top, bottom, offset, kind, w in cells:
        p.text(x + w / 2, 20, offset, 9.5, colour=MUTED, mono=True)
        p.box(x, 28, w, 48, top, bottom, kind)
        x += w
    p.text(WIDTH / 2, 98, t["frame_size"], 10.5, colour=INK)
    p.text(WIDTH / 2, 116, t["no_stuffing"], 10, colour=MUTED)
    return p


def checksum(t):
    p = Picture(96)
    data = ["10", "02", "00", "01", "01", "12", "10", "03"]
    x = 28
    for i, b in enumerate(data):
        p.box(x, 26, 40, 32, b, None, "head" if i < 2 or i > 5 else ("addr" if i < 4 else "code"))
        x += 40
        if i + 1 < len(data):
            p.text(x + 9, 47, "⊕", 14, colour=MUTED)
            x += 18
    p.text(x + 14, 47, "=", 15, colour=INK, bold=True)
    p.box(x + 28, 26, 44, 32, "13", None, "check")
    p.text(WIDTH / 2, 16, t["xor_title"], 10.5, colour=INK)
    p.text(WIDTH / 2, 84, t["xor_note"], 10, colour=MUTED)
    return p


def exchange(t):
    p = Picture(166)
    left, right = 120, 510
    middle = (left + right) / 2
    p.text(left, 16, t["controller"], 11, bold=True)
    p.text(right, 16, "KT-58", 11, bold=True)
    p.line(left, 24, left, 156, "#aab4bf", 1.5)
    p.line(right, 24, right, 156, "#aab4bf", 1.5)
    p.text(middle, 36, t["command_1"], 10, colour=TO_DEVICE)
    p.arrow(left, 42, right, 56, TO_DEVICE)
    p.arrow(right, 64, left, 78, TO_CONTROLLER)
    p.text(middle, 88, t["reply_1"], 10, colour=TO_CONTROLLER)
    p.text(middle, 104, t["command_2"], 10, colour=TO_DEVICE)
    p.arrow(left, 110, right, 124, TO_DEVICE)
    p.arrow(left, 136, right, 150, TO_DEVICE, dash=True)
    p.text(left - 10, 134, t["timeout"], 9.5, "end", MUTED)
    p.text(middle, 164, t["resend"], 10, colour=MUTED)
    return p


def channels(t):
    p = Picture(124)
    names = ["InA", "InB", "InC", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6"]
    w = 56
    x0 = (WIDTH - 9 * w) / 2
    p.text(x0 - 6, 40, t["channel"], 9.5, "end", MUTED)
    for i, n in enumerate(names):
        p.box(x0 + i * w, 20, w - 4, 40, str(i), n, "in" if i < 3 else "out")
    p.text(x0 - 6, 88, t["mask_bit"], 9.5, "end", MUTED)
    for i in range(9):
        bit = i if i < 3 else i - 3
        p.box(x0 + i * w, 70, w - 4, 30, f"bit {bit}", None, "plain", mono_top=True)
    p.text(x0 + 1.5 * w, 116, t["input_mask"], 10, colour=MUTED)
    p.text(x0 + 6 * w, 116, t["output_mask"], 10, colour=MUTED)
    return p


def handshake(t):
    p = Picture(150)
    flow(p, 10, [("10", t["connect"], "out"), ("13", t["identify"], "out"), ("2C", t["lock"], "out"),
                 ("22", t["table"], "out")])
    flow(p, 72, [("14", t["current"], "out"), ("29 n", t["names"], "out"), ("27 k", t["chunks"], "out"),
                 ("12", t["end_bulk"], "out")])
    # From the end of the first row to the start of the second.
    width = (WIDTH - 24 - 3 * 26) / 4
    last, first = 12 + 3 * (width + 26) + width / 2, 12 + width / 2
    p.polyline([(last, 55), (last, 63), (first, 63)], MUTED, 1.5)
    p.arrow(first, 63, first, 71, MUTED)
    legend(p, 138, t)
    return p


def peq(t):
    p = Picture(104)
    cells = [("04", t["channel"]), ("02", t["band"]), ("82", t["gain_lo"]), ("00", t["gain_hi"]),
             ("AA", t["freq_lo"]), ("00", t["freq_hi"]), ("0A", "Q"), ("01", t["type"]), ("00", t["bypass"])]
    w = 64
    x = (WIDTH - len(cells) * w) / 2
    for i, (value, label) in enumerate(cells):
        kind = "addr" if i < 2 else ("data" if i < 6 else "code")
        p.box(x + i * w, 22, w - 4, 48, value, label, kind)
    p.text(WIDTH / 2, 14, t["peq_title"], 10.5, colour=INK)
    p.text(WIDTH / 2, 90, t["peq_note"], 10, colour=MUTED)
    return p


def store(t):
    p = Picture(88)
    flow(p, 10, [("26", t["name14"], "out"), ("01", "ACK", "in"), ("21 n", t["store_n"], "out"),
                 ("01", "ACK", "in"), ("12", t["end_bulk"], "out")])
    legend(p, 74, t)
    return p


def recall(t):
    p = Picture(88)
    flow(p, 10, [("20 n", t["recall_n"], "out"), ("01", "ACK", "in"), ("27 k", t["chunk_k"], "out"),
                 ("24 k …", t["fifty"], "in"), ("12", t["end_bulk"], "out")])
    legend(p, 74, t)
    return p


def lock(t):
    p = Picture(150)
    p.text(14, 14, t["set_lock"], 10.5, "start", INK, True)
    flow(p, 20, [("2F", t["password4"], "out"), ("11", t["disconnect"], "out")], gap=60)
    p.text(14, 86, t["unlock"], 10.5, "start", INK, True)
    flow(p, 92, [("2C", t["lock"], "out"), ("2C …", t["byte5"], "in"), ("2D 00", t["password4"], "out"),
                 ("2D 00 v", t["verdict"], "in")])
    return p


PICTURES = [("01-character", uart), ("02-frame", frame), ("03-check-byte", checksum), ("04-exchange", exchange),
            ("05-connect", handshake), ("06-channels", channels), ("07-peq-payload", peq), ("08-store", store),
            ("09-recall", recall), ("10-lock", lock)]

TEXTS = {
    "en": dict(
        start="start", stop="stop", idle="idle (1)", byte="one byte, 0x12, lowest bit first",
        bit_time="115200 baud: one bit lasts 8.68 µs, one byte with start and stop bit 86.8 µs",
        start_bytes="start", address="address", length="length", code_short="CODE", code="command",
        payload_short="N bytes", payload="payload", end_bytes="end", check="check", offset="offset",
        frame_size="A frame is N + 9 bytes: the length byte (N + 1) plus 8.",
        no_stuffing="No byte stuffing: 10 inside the payload is sent as it is; count by the length byte.",
        xor_title="The check byte is the exclusive-or of every byte before it",
        xor_note="Poll frame to device 1: 10 02 00 01 01 12 10 03 13",
        controller="controller", command_1="command", reply_1="reply (acknowledge or data)",
        command_2="next command, only after the reply", resend="no reply in time: send the same frame again",
        timeout="time-out", channel="channel", mask_bit="mask bit", input_mask="input mask (InA = bit 0)",
        output_mask="output mask (Out1 = bit 0)", connect="connect", identify="identify", lock="lock status",
        table="preset table", current="current preset", names="20 names", chunks="22 state chunks",
        end_bulk="end of read", to_device="controller to KT-58", to_controller="KT-58 to controller",
        band="band", gain_lo="gain low", gain_hi="gain high", freq_lo="freq. low", freq_hi="freq. high",
        type="type", bypass="bypass",
        peq_title="Payload of 0x33: Out2 (channel 4), band index 2, +1.0 dB, 1 kHz, Q index 10, Low Shelf",
        peq_note="16-bit values travel low byte first: gain 130 = 82 00, frequency index 170 = AA 00",
        name14="name, 14 bytes", store_n="store as U n", recall_n="recall n", chunk_k="read chunk k",
        fifty="chunk k, 50 bytes", set_lock="Locking the front panel", password4="4 password bytes",
        disconnect="disconnect", unlock="Next connection: unlocking", byte5="payload byte 5 ≠ 0: locked",
        verdict="v = 1 accepted, 0 refused"),
    "zh": dict(
        start="起始位", stop="停止位", idle="空闲 (1)", byte="一个字节 0x12，低位在前",
        bit_time="115200 波特：每位 8.68 µs，含起始位和停止位的一个字节 86.8 µs",
        start_bytes="帧头", address="地址", length="长度", code_short="CODE", code="命令码",
        payload_short="N 字节", payload="数据", end_bytes="帧尾", check="校验", offset="偏移",
        frame_size="一帧共 N + 9 个字节：长度字节 (N + 1) 加 8。",
        no_stuffing="不做字节填充：数据中的 10 照原样发送，帧长以长度字节为准。",
        xor_title="校验字节是它之前所有字节的异或",
        xor_note="发给 1 号设备的查询帧：10 02 00 01 01 12 10 03 13",
        controller="控制端", command_1="命令", reply_1="应答（确认或数据）", command_2="收到应答后才发下一条命令",
        resend="超时未应答：重发同一帧", timeout="超时", channel="通道", mask_bit="掩码位",
        input_mask="输入掩码（InA = 第 0 位）", output_mask="输出掩码（Out1 = 第 0 位）", connect="连接",
        identify="识别", lock="锁定状态", table="预设表", current="当前预设", names="20 个名称",
        chunks="22 块参数", end_bulk="读取结束", to_device="控制端 → KT-58", to_controller="KT-58 → 控制端",
        band="频段", gain_lo="增益低字节", gain_hi="增益高字节", freq_lo="频率低字节", freq_hi="频率高字节",
        type="类型", bypass="旁通",
        peq_title="0x33 的数据：Out2（通道 4），频段序号 2，+1.0 dB，1 kHz，Q 序号 10，低架",
        peq_note="16 位数值低字节在前：增益 130 = 82 00，频率序号 170 = AA 00",
        name14="名称，14 字节", store_n="存为 U n", recall_n="调用 n", chunk_k="读第 k 块",
        fifty="第 k 块，50 字节", set_lock="锁定前面板", password4="4 字节密码", disconnect="断开",
        unlock="下次连接时解锁", byte5="数据第 5 字节 ≠ 0：已锁定", verdict="v = 1 通过，0 拒绝"),
}


def main():
    here = Path(__file__).resolve().parent
    for language, texts in TEXTS.items():
        folder = here / "pictures" / language
        folder.mkdir(parents=True, exist_ok=True)
        for name, draw in PICTURES:
            (folder / f"{name}.svg").write_text(draw(texts).svg(), encoding="utf-8")


if __name__ == "__main__":
    main()
