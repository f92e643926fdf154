-- Transactions with the names pages show beside them. The member count is at least 1
-- (the owner before any membership row exists), and the author is named by their
-- profile. Plain joins only: the list pages read a month of rows at a time. A wallet's
-- leg of a goal or debt payment names that goal or debt in its linking column.
CREATE VIEW input_view AS
SELECT
  i.id, i.client_uuid, i.created_at, i.item, i.amount, i.date, i.type, i.message_out, i.message_in,
  i.user_id, i.category_id, i.wallet_id, i.source_wallet_id, i.destination_wallet_id,
  i.linking_transfer_id, i.is_audio, i.is_onboarding, i.savings_id, i.linking_savings_id, i.debt_id,
  i.linking_debt_id, i.image_url, i.note, i.challenge_id, i.subcategory_id, i.is_recurring, i.loan_id,
  i.linking_loan_id, i.original_amount, i.original_currency, i.exchange_rate,
  c.title AS category_title, c.icon_image_url AS icon_image_url, c.type AS category_type,
  sc.title AS subcategory_title,
  w.name AS wallet_name, w.currency_code AS wallet_currency_code, w.currency_symbol AS wallet_currency_symbol,
  MAX(1, COALESCE(mc.member_count, 0)) AS wallet_member_count,
  sw.name AS source_wallet_name, dw.name AS destination_wallet_name,
  s.title AS savings_title, s.type AS savings_type, d.title AS debt_title,
  l.title AS loan_title, l.counterparty_name AS loan_counterparty_name, l.direction AS loan_direction,
  p.name AS user_name
FROM input i
LEFT JOIN category c ON c.id = i.category_id
LEFT JOIN subcategory sc ON sc.id = i.subcategory_id
LEFT JOIN wallet w ON w.id = i.wallet_id
LEFT JOIN _wallet_member_counts mc ON mc.wallet_id = i.wallet_id
LEFT JOIN wallet sw ON sw.id = i.source_wallet_id
LEFT JOIN wallet dw ON dw.id = i.destination_wallet_id
LEFT JOIN savings s ON s.id = COALESCE(i.savings_id, i.linking_savings_id)
LEFT JOIN debt d ON d.id = COALESCE(i.debt_id, i.linking_debt_id)
LEFT JOIN loan l ON l.id = i.loan_id
LEFT JOIN profile p ON p.id = i.user_id;
