"""The processor a timing was made on, as a table names it beside its figures.

The cost of a short block operation is the processor's own: the start-up of
x86's repeated string instructions differs from one family and model to the
next, and with the features that make short ones fast (ERMS, enhanced
rep movsb/stosb; FSRM, fast short rep movsb), so a figure holds for the
processor it names.
"""

BLOCK_FEATURES = {"erms": "ERMS", "fsrm": "FSRM", "fzrm": "FZRM", "fsrs": "FSRS"}


def processor(cpuinfo: str = "/proc/cpuinfo") -> str:
    """'AMD EPYC (AuthenticAMD family 26 model 2 stepping 1; ERMS, FSRM)', from the first processor."""
    fields = {}
    try:
        with open(cpuinfo) as f:
            for line in f:
                if not line.strip():
                    break
                key, _, value = line.partition(":")
                fields[key.strip()] = value.strip()
    except OSError:
        return "unknown processor"
    name = fields.get("model name", "unknown processor")
    identity = " ".join(f"{label} {fields[key]}" for key, label in
                        (("cpu family", "family"), ("model", "model"), ("stepping", "stepping")) if key in fields)
    if "vendor_id" in fields:
        identity = f"{fields['vendor_id']} {identity}".strip()
    flags = set(fields.get("flags", "").split())
    features = [label for flag, label in BLOCK_FEATURES.items() if flag in flags]
    detail = "; ".join(part for part in (identity, ", ".join(features) or "no ERMS or FSRM") if part)
    return f"{name} ({detail})"


if __name__ == "__main__":
    print(processor())
