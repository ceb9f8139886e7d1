# Open an existing BFILE: its name. Leaving the name reads the file.
form retrvfrm title=" Open BFILE " help="RETRVFRM" fm_load=0x2800 fm_flags=0x22
  ret_level=1 beg=PrevFileCheck
window rb=8 cb=9 re=16 ce=70 border=2 att=21 bdr_att=13 title_att=3
msgwin rb=24 cb=0 rows=1 cols=80 att=6

text "File name" rb=1 cb=2 att=21 link=1
field in_file rb=1 cb=14 picture="XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX" link=1 act_att=5 inact_att=4 skip_att=17
  end=read_file help="IN_FILE" fld_load=0x1
  msg="Name of the BFILE to open, up to 42 characters; Enter reads it"
text "Enter reads the file, Esc goes back to the menu." rb=3 cb=2 att=21
button " Done " rb=5 cb=27 act=pb_quit act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="DONE" fld_load=0x1 msg="Close this form"
